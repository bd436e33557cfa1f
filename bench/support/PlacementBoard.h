#pragma once

#include "support/QuietSpot.h"

#include "engine/reflection/TypeRegistry.h"
#include "engine/reflection/Value.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/GameTypes.h"
#include "game/board/Board.h"
#include "game/board/BoardGrid.h"
#include "game/board/BoardTerminal.h"
#include "game/board/BoundsArea.h"
#include "game/board/ColorPrototypeSO.h"
#include "game/board/TileBlockController.h"
#include "game/level/BoardGridManager.h"
#include "game/tile/TileController.h"

#include <glm/vec2.hpp>

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace Tarnwick::Bench {

// A mounted board of size × size spots for the placement benchmarks, with a left-to-right
// terminal at both ends of every row (columns 0 and size + 1) and tiles cloned from templates
// made in code. Cell (x, y) stands at world (x, 0, y).
class PlacementBoard {
public:
    enum class Blocks {
        // Row 0 is red from end to end but for the middle cell: a red block there completes a
        // match. Other rows hold a block on every third cell, none in the middle column.
        AlmostAMatch,
        // A block on every cell with (x + y) divisible by 3: no three free cells in a line.
        EveryThird,
        // Every cell holds a red block but the middle column: two halves that touch terminals of
        // one side only, so no search succeeds.
        TwoHalves,
    };

    PlacementBoard(int size, Blocks blocks) : _size(size), _columns(size + 2)
    {
        Game::RegisterGameTypes();
        _red = NewColor();
        _blue = NewColor();
        board = std::make_shared<Game::Board>(_columns, size);
        board->AddLayer<Game::IBlock>(std::make_shared<Game::BoardGrid<Game::IBlock>>(_columns, size));
        board->AddLayer<Game::ICollectableContainer>(
            std::make_shared<Game::BoardGrid<Game::ICollectableContainer>>(_columns, size));
        for (int y = 0; y < size; ++y) {
            AddTerminal(0, y);
            AddTerminal(_columns - 1, y);
            for (int x = 1; x <= size; ++x) {
                AddSpot(x, y);
                if (HoldsBlock(blocks, x, y)) {
                    AddBlock(x, y, (x + y) % 2 == 0 || y == 0 ? _red : _blue);
                }
            }
        }
        manager = std::make_unique<Game::BoardGridManager>(board);
    }

    int Middle() const { return 1 + _size / 2; }

    // A straight tile of `length` red blocks along x, at the board's left edge.
    Game::TileController& MakeTile(int length)
    {
        Engine::SceneObject& root = _templates.CreateObject("tile");
        auto* area = root.AddComponent<Game::BoundsArea>();
        area->SetBounds(Engine::Bounds(glm::vec3(0.0f), glm::vec3(static_cast<float>(length), 1.0f, 1.0f)));
        auto* tile = root.AddComponent<Game::TileController>();
        std::vector<Engine::Ref<Game::TileBlockController>> blocks;
        for (int index = 0; index < length; ++index) {
            Engine::SceneObject& child = _templates.CreateObject("block");
            child.GetTransform().SetParent(&root.GetTransform(), false);
            child.GetTransform().SetLocalPosition(glm::vec3(static_cast<float>(index), 0.0f, 0.0f));
            auto* blockArea = child.AddComponent<Game::BoundsArea>();
            blockArea->SetBounds(Engine::Bounds(glm::vec3(0.0f), glm::vec3(1.0f)));
            auto* block = child.AddComponent<Game::TileBlockController>();
            SetField(*block, "_boundsArea", Engine::Ref<Game::BoundsArea>(blockArea));
            block->SetColor(_red);
            blocks.emplace_back(block);
        }
        tile->SetBlocks(std::move(blocks));
        SetField(*tile, "_bounds", Engine::Ref<Game::BoundsArea>(area));
        return *_scene.Instantiate(root).GetComponent<Game::TileController>();
    }

    // Puts back a red block on every cell of row 0 but the middle one.
    void RestoreRowZero()
    {
        for (int x = 1; x <= _size; ++x) {
            if (x != Middle()) {
                board->GetLayer<Game::IBlock>()->SetCellValue(x, 0, _rowZero[static_cast<std::size_t>(x)]);
            }
        }
    }

    std::shared_ptr<Game::Board> board;
    std::unique_ptr<Game::BoardGridManager> manager;

private:
    bool HoldsBlock(Blocks blocks, int x, int y) const
    {
        switch (blocks) {
        case Blocks::AlmostAMatch:
            return x != Middle() && (y == 0 || x % 3 == 0);
        case Blocks::EveryThird:
            return (x + y) % 3 == 0;
        case Blocks::TwoHalves:
            return x != Middle();
        }
        return false;
    }

    Engine::Ref<Game::ColorPrototypeSO> NewColor()
    {
        auto color = std::make_shared<Game::ColorPrototypeSO>();
        _colors.push_back(color);
        return Engine::Ref<Game::ColorPrototypeSO>(color);
    }

    Engine::SceneObject& Place(const char* name, int x, int y)
    {
        Engine::SceneObject& object = _scene.CreateObject(name);
        object.GetTransform().SetPosition(glm::vec3(static_cast<float>(x), 0.0f, static_cast<float>(y)));
        return object;
    }

    void AddTerminal(int x, int y)
    {
        auto* terminal = Place("terminal", x, y).AddComponent<Game::BoardTerminal>();
        terminal->SetConnectionType(Game::TerminalConnection::LeftToRight);
        board->AddItem<Game::ITerminal>(x + y * _columns, Engine::Ref<Game::ITerminal>(terminal));
    }

    void AddSpot(int x, int y)
    {
        board->AddItem<Game::ISpot>(x + y * _columns, Engine::Ref<Game::ISpot>(Place("spot", x, y).AddComponent<QuietSpot>()));
    }

    void AddBlock(int x, int y, const Engine::Ref<Game::ColorPrototypeSO>& color)
    {
        auto* block = Place("board block", x, y).AddComponent<Game::TileBlockController>();
        block->SetColor(color);
        const Engine::Ref<Game::IBlock> reference(block);
        board->AddItem<Game::IBlock>(x + y * _columns, reference);
        if (y == 0) {
            _rowZero.resize(static_cast<std::size_t>(_columns));
            _rowZero[static_cast<std::size_t>(x)] = reference;
        }
    }

    template <class V>
    static void SetField(Engine::Object& object, const char* field, V value)
    {
        const Engine::FieldInfo* info = object.GetTypeInfo().FindField(field);
        if (info == nullptr || !info->Set(info->Owner().InstanceOf(object), Engine::Value::Of(std::move(value)))) {
            throw std::logic_error(std::string("cannot set ") + field);
        }
    }

    int _size;
    int _columns;
    Engine::Scene _scene{"placement", Engine::Scene::Mode::Running};
    Engine::Scene _templates{"templates", Engine::Scene::Mode::Template};
    std::vector<std::shared_ptr<Game::ColorPrototypeSO>> _colors;
    Engine::Ref<Game::ColorPrototypeSO> _red;
    Engine::Ref<Game::ColorPrototypeSO> _blue;
    std::vector<Engine::Ref<Game::IBlock>> _rowZero;
};

} // namespace Tarnwick::Bench
