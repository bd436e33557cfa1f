#pragma once

#include "engine/callbacks/Delegate.h"
#include "engine/core/Ref.h"
#include "engine/log/LogCapture.h"
#include "engine/platform/Application.h"
#include "engine/platform/HeadlessBackend.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/MemoryKeyValueStore.h"
#include "engine/time/Time.h"
#include "framework/events/GameEventSO.h"
#include "framework/events/IntEventSO.h"
#include "framework/valuestate/ValueStateTestSupport.h"
#include "game/GameTypes.h"
#include "game/board/Board.h"
#include "game/board/BoardSpot.h"
#include "game/board/BoardTerminal.h"
#include "game/board/ColorPrototypeSO.h"
#include "game/board/IBlock.h"
#include "game/board/ICollectableContainer.h"
#include "game/board/ISpot.h"
#include "game/board/ITerminal.h"
#include "game/board/TileBlockController.h"
#include "game/goals/CollectableGoal.h"
#include "game/goals/ColorBlockGoal.h"
#include "game/goals/Level.GoalEntry.h"
#include "game/goals/Level.h"
#include "game/goals/MatchGoal.h"
#include "game/level/BoardGridManager.h"
#include "game/level/LevelController.h"
#include "game/level/LevelHand.h"
#include "game/level/LevelPrototypeSO.h"
#include "game/level/TileDragAndDrop.h"
#include "game/levelsource/LevelCreatedEventSO.h"
#include "game/levelsource/LevelLoadedEventSO.h"
#include "game/match/MatchCollection.h"
#include "game/match/MatchEventSO.h"
#include "game/tile/TileController.h"
#include "game/turn/MatchEvaluation.h"
#include "game/turn/MatchEvaluationEventSO.h"
#include "game/turn/MatchServiceSO.h"
#include "../level/dragdrop/TouchScript.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace Tarnwick::Game::Testing {

// The turn scene of the fixture folder "turn/" (see its README.md), loaded on the headless backend
// (a 1000 × 2000 pixel screen) with the fixture content and an in-memory store holding "LEVEL".
// Everything happens through scripted touches; what the scene's channels raise is written to
// `events` as "<frame> <what>", and the analytics reports the scene's log back-end writes are
// kept in order (`Reports`).
//
// The scene's camera looks straight down on the origin; the boards are one row of cells in the
// world's x axis at z = 0, the hand's two spots stand at (-1, 0, -3) and (1, 0, -3).
class TurnEndToEndScene : public ::testing::Test {
protected:
    static constexpr const char* ScenePath = "turn/scenes/Turn.json";

    static void SetUpTestSuite() { RegisterGameTypes(); }

    // Stores the level number, loads the scene and runs its first frame, in which the level is
    // created, loaded, mounted and reported as started.
    void StartLevel(int level)
    {
        store.SetInt("LEVEL", level);
        Follow();
        app.Scenes().LoadScene(ScenePath);
        scene = app.Scenes().GetActiveScene();
        ASSERT_NE(scene, nullptr);
        controller = scene->FindObject("Level")->GetComponent<LevelController>();
        hand = scene->FindObject("Hand")->GetComponent<LevelHand>();
        dragAndDrop = scene->FindObject("Input")->GetComponent<TileDragAndDrop>();
        camera = scene->FindObject("Camera")->GetComponent<Engine::Camera>();
        RunThrough(1);
    }

    // Runs frames up to and including `frame`.
    void RunThrough(int frame) { app.RunFrames(frame - backend.NextFrame() + 1); }

    // The pixel the camera shows the world point at.
    glm::vec2 PixelOf(const glm::vec3& world) const { return glm::vec2(camera->WorldToScreenPoint(world)); }
    // The pixel of the board cell (x, 0), where its spot stands.
    glm::vec2 CellPixel(int x) const { return PixelOf(Spot(x)->GetTransform().GetPosition()); }
    // The pixel of the tile in the hand spot: its origin, on its first block.
    glm::vec2 HandPixel(int spot) const { return PixelOf(HandTile(spot).GetTransform().GetPosition()); }

    TileController& HandTile(int spot) const
    {
        const Engine::Ref<TileController>& tile = hand->GetHandTiles().at(static_cast<std::size_t>(spot));
        EXPECT_FALSE(tile.IsNone()) << "hand spot " << spot << " is free";
        return *tile;
    }

    // A press on the tile in the hand spot, a move onto the board cell in the next frame (a drag:
    // its tile's origin follows the touch) and a release in the frame after.
    TouchScript DragToCell(int frame, int spot, int cell) const
    {
        return {Press(frame, HandPixel(spot)), Move(frame + 1, CellPixel(cell)), Release(frame + 2)};
    }
    // A press on the tile and its release in the next frame, without moving: a tap. (A press and
    // a release within one frame sample as a press only, so a tap takes two frames.)
    TouchScript TapOn(int frame, int spot) const { return {Press(frame, HandPixel(spot)), Release(frame + 1)}; }

    std::shared_ptr<Board> MountedBoard() const { return controller->GetGridManager()->GetBoard(); }
    BoardSpot* Spot(int x) const
    {
        std::shared_ptr<IBoardGrid<ISpot>> spots;
        Engine::Ref<ISpot> spot;
        if (!MountedBoard()->TryGetLayer(spots) || !spots->TryGetCellValue(x, 0, spot)) {
            return nullptr;
        }
        return dynamic_cast<BoardSpot*>(spot.Get());
    }

    // One text per board cell, left to right: a terminal is "L" ("L+" while lit); a spot is its
    // highlight state ("n" normal, "h" highlight, "i" inactive), then "=r" or "=b" for the colour
    // of the block on it ("*" after it while the block glows), "~r" or "~b" for the colour it
    // projects and "@" for a collectable container lying on it.
    std::string BoardPicture()
    {
        const std::shared_ptr<Board> board = MountedBoard();
        std::string picture;
        for (int x = 0; x < board->Columns(); ++x) {
            picture += (x == 0 ? "" : " ") + CellPicture(*board, x);
        }
        return picture;
    }

    // Per hand spot, the tile in it ("-" for a free spot); then after "|" the pickable tiles.
    // A tile is its template's name and its block colours: "Pair(rr)".
    std::string HandPicture() const
    {
        std::string picture;
        for (const Engine::Ref<TileController>& tile : hand->GetHandTiles()) {
            picture += (picture.empty() ? "" : " ") + TileText(tile.Get());
        }
        picture += " |";
        for (const Engine::Ref<TileController>& tile : dragAndDrop->GetTargets()) {
            picture += " " + TileText(tile.Get());
        }
        return picture;
    }

    // The glow of the tile's blocks, in block order: "**" when both glow, "--" when neither.
    static std::string GlowOf(const TileController& tile)
    {
        std::string glow;
        for (const Engine::Ref<TileBlockController>& block : tile.GetBlocks()) {
            glow += block->GetGlowState() ? "*" : "-";
        }
        return glow;
    }

    // The goals of the level in play with their progress: "red blocks 1/3, matches 0/1".
    std::string GoalCounters()
    {
        const std::shared_ptr<Level>& level = MatchService()->GetCurrentMatch();
        std::string text;
        for (int index = 0; index < level->GoalsCount(); ++index) {
            const Level::GoalEntry& entry = level->GetGoal(index);
            text += (index == 0 ? "" : ", ") + GoalName(*entry.Goal) + " " +
                    std::to_string(entry.GoalState.GetCurrentValue()) + "/" +
                    std::to_string(entry.GoalState.GetTargetValue());
        }
        return text;
    }

    MatchServiceSO* MatchService() { return Asset<MatchServiceSO>("turn/services/Match.json"); }

    // The analytics reports the log back-end wrote, in order.
    std::vector<std::string> Reports() const
    {
        std::vector<std::string> reports;
        for (const Engine::LogEntry& entry : log.Entries()) {
            if (entry.text.find("Event:") != std::string::npos) {
                reports.push_back(entry.text);
            }
        }
        return reports;
    }
    // The errors and warnings logged so far.
    std::vector<std::string> Faults() const
    {
        std::vector<std::string> faults;
        for (const Engine::LogEntry& entry : log.Entries()) {
            if (entry.level != Engine::LogLevel::Info) {
                faults.push_back(entry.text);
            }
        }
        return faults;
    }

    int StoredLevel() const { return store.GetInt("LEVEL", 0); }

    Engine::LogCapture log;
    Engine::MemoryKeyValueStore store;
    Framework::CurrentStore current{&store};
    Engine::HeadlessBackend backend{{1000, 2000}};
    Engine::Application app{backend, std::filesystem::path(TARNWICK_TEST_FIXTURES) / "content"};
    Engine::Scene* scene = nullptr;
    LevelController* controller = nullptr;
    LevelHand* hand = nullptr;
    TileDragAndDrop* dragAndDrop = nullptr;
    Engine::Camera* camera = nullptr;
    std::vector<std::string> events;

private:
    template <class T>
    T* Asset(const std::string& path)
    {
        T* asset = app.Assets().Load<T>(path).Get();
        EXPECT_NE(asset, nullptr) << path;
        return asset;
    }

    // Writes what every channel of the scene raises into `events`.
    void Follow()
    {
        for (const char* name : {"BoardMounted", "TileSelected", "TileReleased", "TilePutted", "NoMoreMovements",
                                 "MatchAnimated", "LevelCompleted", "OutOfMoves"}) {
            const std::string what = name;
            Asset<Framework::GameEventSO>(std::string("turn/events/") + name + ".json")
                ->Subscribe(Engine::Delegate<void()>::FromCallable([this, what] {
                    Note(what == "LevelCompleted" || what == "OutOfMoves"
                             ? what + " (LEVEL " + std::to_string(StoredLevel()) + ")"
                             : what);
                }));
        }
        Asset<LevelCreatedEventSO>("turn/events/LevelCreated.json")
            ->Subscribe(Engine::Delegate<void(LevelCreatedEventData)>::FromCallable(
                [this](LevelCreatedEventData data) { Note("LevelCreated " + data.Level->GetName()); }));
        Asset<LevelLoadedEventSO>("turn/events/LevelLoaded.json")
            ->Subscribe(Engine::Delegate<void(Engine::Ref<LevelPrototypeSO>)>::FromCallable(
                [this](Engine::Ref<LevelPrototypeSO> level) { Note("LevelLoaded " + level->GetName()); }));
        Asset<MatchEventSO>("turn/events/Match.json")
            ->Subscribe(Engine::Delegate<void(MatchEventData)>::FromCallable([this](MatchEventData data) {
                Note("Match " + std::to_string(data.Match.GetId()) + " of " + BlockCount(*data.Match.GetCollection()));
            }));
        Asset<MatchEventSO>("turn/events/MatchStage.json")
            ->Subscribe(Engine::Delegate<void(MatchEventData)>::FromCallable([this](MatchEventData data) {
                Note("Stage " + std::to_string(data.Match.GetId()) + " of " + BlockCount(*data.Match.GetCollection()));
            }));
        Asset<MatchEvaluationEventSO>("turn/events/MatchEvaluation.json")
            ->Subscribe(Engine::Delegate<void(MatchEvaluationEventData)>::FromCallable(
                [this](MatchEvaluationEventData data) { Note("Evaluation" + EvaluationText(data.matchEvaluation)); }));
        Asset<Framework::IntEventSO>("turn/events/MovementUsed.json")
            ->Subscribe(Engine::Delegate<void(int)>::FromCallable(
                [this](int moves) { Note("MovementUsed " + std::to_string(moves)); }));
    }

    void Note(const std::string& what)
    {
        events.push_back(std::to_string(Engine::Time::Current().GetFrameCount()) + " " + what);
    }

    static std::string BlockCount(const MatchCollection& collection)
    {
        int blocks = 0;
        int containers = 0;
        const auto& blockLayer = collection.GetBlockLayer();
        for (int y = 0; y < blockLayer.Rows(); ++y) {
            for (int x = 0; x < blockLayer.Columns(); ++x) {
                Engine::Ref<IBlock> block;
                Engine::Ref<ICollectableContainer> container;
                blocks += blockLayer.TryGetContent(x, y, block) ? 1 : 0;
                containers += collection.GetCollectableLayer().TryGetContent(x, y, container) ? 1 : 0;
            }
        }
        return std::to_string(blocks) + " blocks, " + std::to_string(containers) + " containers";
    }

    static std::string EvaluationText(const MatchEvaluation& evaluation)
    {
        if (evaluation.Count() == 0) {
            return " of nothing";
        }
        std::string text;
        for (int index = 0; index < evaluation.Count(); ++index) {
            const GoalEntryEvaluationResult result = evaluation[index];
            text += (index == 0 ? " " : ", ") + GoalName(*result.goal) + " " +
                    std::to_string(result.goalEvaluation.InitialValue) + ">" +
                    std::to_string(result.goalEvaluation.ResultValue);
        }
        return text;
    }

    static std::string GoalName(const Goal& goal)
    {
        if (const auto* colors = dynamic_cast<const ColorBlockGoal*>(&goal)) {
            return ColorLetter(colors->GetColorTarget().Get()) + " blocks";
        }
        if (dynamic_cast<const CollectableGoal*>(&goal) != nullptr) {
            return "gems";
        }
        if (dynamic_cast<const MatchGoal*>(&goal) != nullptr) {
            return "matches";
        }
        return "?";
    }

    // "r" for the fixture's red, "b" for its blue (by file name), "?" for anything else.
    static std::string ColorLetter(const ColorPrototypeSO* color)
    {
        if (color == nullptr) {
            return "?";
        }
        return color->GetName() == "Red" ? "r" : color->GetName() == "Blue" ? "b" : "?";
    }

    std::string CellPicture(const Board& board, int x)
    {
        std::shared_ptr<IBoardGrid<ITerminal>> terminals;
        Engine::Ref<ITerminal> terminal;
        if (board.TryGetLayer(terminals) && terminals->TryGetCellValue(x, 0, terminal)) {
            const auto* lamp = dynamic_cast<const BoardTerminal*>(terminal.Get());
            return lamp != nullptr && lamp->GetConnectedState() ? "L+" : "L";
        }
        const BoardSpot* spot = Spot(x);
        if (spot == nullptr) {
            return "-";
        }
        std::string text = StateLetter(spot->GetHighlightStateField().GetState());
        Engine::Ref<IBlock> block;
        if (board.GetLayer<IBlock>()->TryGetCellValue(x, 0, block)) {
            text += "=" + ColorLetter(block->GetColor().Get());
            const auto* tileBlock = dynamic_cast<const TileBlockController*>(block.Get());
            text += tileBlock != nullptr && tileBlock->GetGlowState() ? "*" : "";
        }
        text += ProjectionOf(*spot);
        Engine::Ref<ICollectableContainer> container;
        text += board.GetLayer<ICollectableContainer>()->TryGetCellValue(x, 0, container) ? "@" : "";
        return text;
    }

    static std::string StateLetter(BoardSpotHighlightState state)
    {
        switch (state) {
        case BoardSpotHighlightState::NORMAL:
            return "n";
        case BoardSpotHighlightState::HIGHLIGHT:
            return "h";
        case BoardSpotHighlightState::INACTIVE:
            return "i";
        }
        return "?";
    }

    // "~r" when the spot's projection renderer (the first renderer of its object) shows a colour's
    // material, "" otherwise.
    std::string ProjectionOf(const BoardSpot& spot)
    {
        const auto* renderer = spot.GetSceneObject().GetComponent<Engine::MeshRenderer>();
        if (renderer == nullptr) {
            return "";
        }
        for (const char* color : {"Red", "Blue"}) {
            const ColorPrototypeSO* prototype = Asset<ColorPrototypeSO>(std::string("colors/") + color + ".json");
            if (renderer->GetSharedMaterial() == prototype->GetMaterial()) {
                return "~" + ColorLetter(prototype);
            }
        }
        return "";
    }

    static std::string TileText(const TileController* tile)
    {
        if (tile == nullptr) {
            return "-";
        }
        std::string colors;
        for (const Engine::Ref<TileBlockController>& block : tile->GetBlocks()) {
            colors += ColorLetter(block->GetColor().Get());
        }
        return tile->GetObjectName() + "(" + colors + ")";
    }
};

} // namespace Tarnwick::Game::Testing
