#pragma once

#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/board/BoundsArea.h"
#include "game/board/ItemTestScene.h"
#include "game/board/TileBlockController.h"
#include "game/tile/TileController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Tarnwick::Game::Testing {

// Builds tile templates in code and clones them into the running scene, as the hand does.
class TileTestScene : public ItemTestScene {
protected:
    struct BlockSpec {
        const char* name;
        glm::vec2 xz; // position in the tile's frame
    };

    // A template "tile" at `origin` with a bounds area whose box has size `boxSize` around the
    // tile's origin, and one block child (with its own unit bounds area) per spec, listed in
    // _blocks in the order given.
    Engine::SceneObject& BuildTemplate(const std::vector<BlockSpec>& blocks, glm::vec3 boxSize,
                                       glm::vec3 origin = glm::vec3(0.0f))
    {
        Engine::SceneObject& root = templates.CreateObject("tile");
        root.GetTransform().SetPosition(origin);
        auto* area = root.AddComponent<BoundsArea>();
        area->SetBounds(Engine::Bounds(glm::vec3(0.0f), boxSize));
        auto* tile = root.AddComponent<TileController>();
        std::vector<Engine::Ref<TileBlockController>> refs;
        for (const BlockSpec& spec : blocks) {
            Engine::SceneObject& child = templates.CreateObject(spec.name);
            child.GetTransform().SetParent(&root.GetTransform(), false);
            child.GetTransform().SetLocalPosition(glm::vec3(spec.xz.x, 0.0f, spec.xz.y));
            auto* blockArea = child.AddComponent<BoundsArea>();
            blockArea->SetBounds(Engine::Bounds(glm::vec3(0.0f), glm::vec3(1.0f)));
            auto* block = child.AddComponent<TileBlockController>();
            SetField(*block, "_boundsArea", Engine::Ref<BoundsArea>(blockArea));
            refs.emplace_back(block);
        }
        tile->SetBlocks(std::move(refs));
        SetField(*tile, "_bounds", Engine::Ref<BoundsArea>(area));
        return root;
    }

    static TileController& TileOf(const Engine::SceneObject& root) { return *root.GetComponent<TileController>(); }

    // A copy in the running scene: the copy bakes its orientations as it is created.
    TileController& Clone(const Engine::SceneObject& original) { return TileOf(scene.Instantiate(original)); }

    // "3x3 A(0,0) B(1,0) C(2,0)": the grid's size and each block's name and cell, in flat order;
    // "none" when there is no grid.
    static std::string Layout(const TileController::ColorGrid& grid)
    {
        if (grid == nullptr) {
            return "none";
        }
        std::string text = std::to_string(grid->Columns()) + "x" + std::to_string(grid->Rows());
        for (int index = 0; index < grid->Size(); ++index) {
            if (const TileBlockController* block = grid->GetContent(index).Content().Get()) {
                const Framework::GridPosition cell = grid->GetPosition(index);
                text += " " + block->GetObjectName() + "(" + std::to_string(cell.X()) + "," + std::to_string(cell.Y()) + ")";
            }
        }
        return text;
    }

    static std::vector<std::string> BlockNames(const TileController& tile)
    {
        std::vector<std::string> names;
        for (const Engine::Ref<TileBlockController>& block : tile.GetBlocks()) {
            names.push_back(block.IsNone() ? "none" : block->GetObjectName());
        }
        return names;
    }

    static const BoundsArea& AreaOf(const TileController& tile)
    {
        return *tile.GetSceneObject().GetComponent<BoundsArea>();
    }

    static void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, const char* what)
    {
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_NEAR(actual[axis], expected[axis], 1e-5f) << what << " axis " << axis;
        }
    }

    static void ExpectRotation(const glm::quat& actual, const glm::quat& expected)
    {
        EXPECT_NEAR(std::abs(glm::dot(actual, expected)), 1.0f, 1e-5f);
    }

    Engine::Scene templates{"templates", Engine::Scene::Mode::Template};
};

} // namespace Tarnwick::Game::Testing
