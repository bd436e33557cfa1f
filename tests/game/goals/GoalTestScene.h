/*
 * Gives the goal tests a headless application on an empty temporary folder, and builders for what
 * a goal evaluates. PutBlock and PutContainer fill the layers of a stage from NewStage, and
 * Sequence wraps stages for a goal. Cells turns the positions in the result back into column and
 * row. This works because items are placed through the same mapping, column to x and row to z.
 */
#pragma once

#include "engine/platform/Application.h"
#include "engine/platform/HeadlessBackend.h"
#include "engine/time/Time.h"
#include "game/board/Block.h"
#include "game/board/Collectable.h"
#include "game/board/CollectableContainer.h"
#include "game/board/ItemTestScene.h"
#include "game/goals/CollectionGoalEvaluable.h"
#include "game/goals/GoalEvaluableCollection.h"
#include "game/goals/GoalEvaluationResult.h"
#include "game/goals/GoalTypes.h"
#include "game/match/MatchCollection.h"
#include "game/turn/TurnTypes.h"
#include "support/TemporaryFolder.h"

#include <cstdio>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace Tarnwick::Game::Testing {

// A running application (so that the frame counter runs) and helpers that lay out match stages:
// blocks and collectable containers on the cells of a match collection, each item at the world
// position (column, 0, row) of its cell, as on a board.
class GoalTestScene : public ItemTestScene {
protected:
    static void SetUpTestSuite()
    {
        // A static method here hides the base's one, so the base's registrations have to be called
        // by name.
        ItemTestScene::SetUpTestSuite();
        RegisterGoalTypes();
        RegisterTurnTypes();
    }

    // The body runs once the members below are built, so the first frame is over before a derived
    // fixture makes its own fields.
    GoalTestScene() { app.RunFrame(); }

    static std::shared_ptr<MatchCollection> NewStage(int columns = 4, int rows = 3)
    {
        return std::make_shared<MatchCollection>(nullptr, columns, rows);
    }

    void PutBlock(MatchCollection& stage, int column, int row, const Engine::Ref<ColorPrototypeSO>& color)
    {
        Engine::SceneObject& object = NewObject("Block", Cell(column, row));
        // The block is given the transform of an object standing on its cell, and so has a world
        // position that a goal can report.
        stage.GetBlockLayer().SetContent(
            Engine::Ref<IBlock>(std::make_shared<Block>(color, object.GetTransform())), column, row);
    }

    // A container holding one collectable of each kind given, in order.
    void PutContainer(MatchCollection& stage, int column, int row, std::initializer_list<Engine::Ref<CollectableSO>> kinds)
    {
        std::shared_ptr<CollectableContainer> container;
        for (const Engine::Ref<CollectableSO>& kind : kinds) {
            Collectable* collectable = NewObject("Collectable", Cell(column, row)).AddComponent<Collectable>();
            // Sets the field by its name. The kind may be null, which makes a collectable without
            // a kind.
            SetField(*collectable, "_collectable", kind);
            // The first collectable creates the container, and the rest are added to it. An empty
            // list creates none, so the cell is then given a null container.
            if (container == nullptr) {
                container = std::make_shared<CollectableContainer>(Engine::Ref<Collectable>(collectable), Cell(column, row),
                                                                   nullptr);
            } else {
                container->Add(Engine::Ref<Collectable>(collectable));
            }
        }
        stage.GetCollectableLayer().SetContent(Engine::Ref<ICollectableContainer>(container), column, row);
    }

    static GoalEvaluableCollection Sequence(int matchId, std::initializer_list<std::shared_ptr<MatchCollection>> stages)
    {
        GoalEvaluableCollection sequence(matchId);
        for (const std::shared_ptr<MatchCollection>& stage : stages) {
            sequence.Add(std::make_shared<CollectionGoalEvaluable>(stage));
        }
        return sequence;
    }

    // The counted positions as cells, "column,row" each, in counting order.
    static std::vector<std::string> Cells(const GoalEvaluationResult& result)
    {
        std::vector<std::string> cells;
        for (const glm::vec3& position : result.Positions) {
            char text[32];
            // %g writes whole numbers without decimals, so (2, 0, 1) becomes "2,1". The height y
            // is dropped.
            std::snprintf(text, sizeof text, "%g,%g", static_cast<double>(position.x), static_cast<double>(position.z));
            cells.emplace_back(text);
        }
        return cells;
    }

    static int Frame() { return Engine::Time::Current().GetFrameCount(); }

    Engine::TemporaryFolder folder;
    Engine::HeadlessBackend backend;
    // Uses the backend and the folder, so it is declared after both and destroyed before them.
    Engine::Application app{backend, folder.Path()};

private:
    static glm::vec3 Cell(int column, int row) { return {static_cast<float>(column), 0.0f, static_cast<float>(row)}; }
};

} // namespace Tarnwick::Game::Testing
