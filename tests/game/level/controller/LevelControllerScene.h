#pragma once

#include "TestLevelPrototypeSO.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/callbacks/Delegate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "game/board/Board.h"
#include "game/board/BoardSpot.h"
#include "game/board/BoardTerminal.h"
#include "game/board/ColorPrototypeSO.h"
#include "game/board/ItemTestScene.h"
#include "game/board/TileBlockController.h"
#include "game/level/BoardGridManager.h"
#include "game/level/DragAndDropData.h"
#include "game/level/LevelBoardGridDictionarySO.h"
#include "game/level/LevelController.HandAux.h"
#include "game/level/LevelController.h"
#include "game/level/LevelControllerTypes.h"
#include "game/level/LevelHand.h"
#include "game/level/TileDragAndDrop.h"
#include "game/match/Match.h"
#include "game/match/MatchCollection.h"
#include "game/tile/TileController.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Tarnwick::Game::Testing {

inline const std::filesystem::path FixtureContent = std::filesystem::path(TARNWICK_TEST_FIXTURES) / "content";

// A position as "(x, y, z)" with two decimals, so positions compare as text.
inline std::string PositionText(const glm::vec3& v)
{
    auto number = [](float value) {
        const double rounded = std::round(static_cast<double>(value) * 100.0) / 100.0;
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, "%g", rounded == 0.0 ? 0.0 : rounded);
        return std::string(buffer);
    };
    return "(" + number(v.x) + ", " + number(v.y) + ", " + number(v.z) + ")";
}

// A running scene with a level controller wired to a board parent, a hand and a drag-and-drop
// component, the fixture content (tiles, board items, the dictionary "board/Dictionary.json",
// colours) and a clock. Gestures are raised on the drag-and-drop component's lists as a touch
// would raise them; the controller's events are written to `events`.
//
// The hand stands at (0, 0, -4) with a box 3 units wide, so with three spots its spots are at
// x = -1, 0 and 1.
class LevelControllerScene : public ItemTestScene {
protected:
    static void SetUpTestSuite()
    {
        ItemTestScene::SetUpTestSuite();
        RegisterLevelControllerTypes();
        TestLevelPrototypeSO::Register();
    }

    LevelControllerScene() { _previousTime = Engine::Time::SetCurrent(&clock); }
    ~LevelControllerScene() override { Engine::Time::SetCurrent(_previousTime); }

    void SetUp() override
    {
        boardParent = &NewObject("Board").GetTransform();
        Engine::SceneObject& handObject = NewObject("Hand", glm::vec3(0.0f, 0.0f, -4.0f));
        hand = handObject.AddComponent<LevelHand>();
        hand->SetBounds(Engine::Bounds(glm::vec3(0.0f), glm::vec3(3.0f, 1.0f, 1.0f)));
        // Never enabled: gestures are raised on its lists directly, no touch system is needed.
        Engine::SceneObject& input = NewObject("Input");
        input.SetActive(false);
        dragAndDrop = input.AddComponent<TileDragAndDrop>();
        dictionary = fixtures.Load<LevelBoardGridDictionarySO>("board/Dictionary.json");
        level = Keep(std::make_shared<TestLevelPrototypeSO>());
        level->SetName("Test level");
    }

    // The controller, awoken once `configure` has set it up (as content loading does).
    LevelController& MakeController(const std::function<void(LevelController&)>& configure = nullptr)
    {
        Engine::SceneObject& object = NewObject("Level");
        object.SetActive(false);
        controller = object.AddComponent<LevelController>();
        controller->SetLevelBoardDictionary(dictionary);
        controller->SetBoardParent(Engine::Ref<Engine::Transform>(boardParent));
        controller->SetLevelHand(Engine::Ref<LevelHand>(hand));
        controller->SetTileDragAndDrop(Engine::Ref<TileDragAndDrop>(dragAndDrop));
        if (configure) {
            configure(*controller);
        }
        Follow(*controller);
        object.SetActive(true);
        return *controller;
    }

    // A level of the board text (top row first, keys separated by spaces) and the hand.
    void SetLevel(const std::vector<std::string>& rows, std::vector<HandSet> handSets, int handSpots)
    {
        level->SetBoard(TestLevelPrototypeSO::BoardOf(rows));
        level->SetHand(std::move(handSets));
        level->SetHandSpots(handSpots);
    }

    // Makes the controller when needed and mounts the level.
    void Mount()
    {
        if (controller == nullptr) {
            MakeController();
        }
        controller->Mount(Engine::Ref<LevelPrototypeSO>(level));
    }

    // One tile to deal: the fixture template "tiles/<name>.json", one colour per block ('r' red,
    // 'b' blue), optionally a drop template per block (nullptr for none).
    HandSet Deal(const std::string& tile, const std::string& colors,
                 TileOrientation orientation = TileOrientation::HORIZONTAL_0,
                 const std::vector<const char*>& drops = {})
    {
        HandSet set;
        set.tile = Engine::Ref<TileController>(
            fixtures.Load<Engine::SceneObject>("tiles/" + tile + ".json")->GetComponent<TileController>());
        set.orientation = orientation;
        for (std::size_t index = 0; index < colors.size(); ++index) {
            HandColorSet look;
            look.Color = Color(colors[index]);
            if (index < drops.size() && drops[index] != nullptr) {
                look.Drop = fixtures.Load<Engine::SceneObject>(drops[index]);
            }
            set.handColorSets.push_back(look);
        }
        return set;
    }

    Engine::Ref<ColorPrototypeSO> Color(char name)
    {
        return fixtures.Load<ColorPrototypeSO>(name == 'r' ? "colors/Red.json" : "colors/Blue.json");
    }

    // Every tile the mounting made, in hand set order.
    std::vector<TileController*> Tiles() const
    {
        std::vector<TileController*> tiles;
        for (const auto& object : scene.Objects()) {
            if (TileController* tile = object->GetComponent<TileController>()) {
                tiles.push_back(tile);
            }
        }
        return tiles;
    }
    TileController& Tile(int number) const { return *Tiles().at(static_cast<std::size_t>(number - 1)); }

    // Per spot index, the number of the tile in it ("-" for a free spot): "3 2 1".
    std::string HandPicture() const
    {
        std::string text;
        for (const Engine::Ref<TileController>& piece : hand->GetHandTiles()) {
            text += (text.empty() ? "" : " ") + NumberOf(piece.Get());
        }
        return text;
    }
    // The numbers of the pickable tiles, in order: "1 2 3".
    std::string TargetsPicture() const
    {
        std::string text;
        for (const Engine::Ref<TileController>& target : dragAndDrop->GetTargets()) {
            text += (text.empty() ? "" : " ") + NumberOf(target.Get());
        }
        return text;
    }
    std::string NumberOf(const TileController* tile) const
    {
        const std::vector<TileController*> tiles = Tiles();
        for (std::size_t index = 0; index < tiles.size(); ++index) {
            if (tiles[index] == tile) {
                return std::to_string(index + 1);
            }
        }
        return tile == nullptr ? "-" : "?";
    }

    std::shared_ptr<Board> MountedBoard() const { return controller->GetGridManager()->GetBoard(); }
    // The world position of the board cell, as its spot stands.
    glm::vec3 CellPosition(int x, int y) const
    {
        return MountedBoard()->GetLayer<ISpot>()->GetCellValue(x, y)->GetWorldPosition();
    }

    // The gestures as the drag-and-drop component raises them for a touch on the tile.
    void Select(TileController& tile)
    {
        _touched = tile.GetTransform().GetPosition();
        dragAndDrop->OnSelected.Invoke(DragAndDropData{_touched, _touched, Engine::Ref<TileController>(&tile)});
    }
    void DragTo(TileController& tile, const glm::vec3& position)
    {
        tile.GetTransform().SetPosition(position);
        dragAndDrop->OnDrag.Invoke(Data(tile));
    }
    void Release(TileController& tile) { dragAndDrop->OnRelease.Invoke(Data(tile)); }
    void Tap(TileController& tile)
    {
        const glm::vec3 position = tile.GetTransform().GetPosition();
        dragAndDrop->OnTap.Invoke(DragAndDropData{position, position, Engine::Ref<TileController>(&tile)});
    }
    // A whole drag of the tile onto the board cell (x, y) of its first block.
    void Place(TileController& tile, int x, int y)
    {
        Select(tile);
        const glm::vec3 block = tile.GetBlocks().front()->GetTransform().GetPosition();
        DragTo(tile, CellPosition(x, y) + (tile.GetTransform().GetPosition() - block));
        Release(tile);
    }

    // Advances the clock to the frame.
    void RunClockTo(int frame)
    {
        while (clock.GetFrameCount() < frame) {
            clock.Advance(1.0f / 60.0f);
        }
    }

    Engine::Time clock;
    Engine::AssetDatabase fixtures{FixtureContent};
    Engine::Transform* boardParent = nullptr;
    LevelHand* hand = nullptr;
    TileDragAndDrop* dragAndDrop = nullptr;
    LevelController* controller = nullptr;
    Engine::Ref<LevelBoardGridDictionarySO> dictionary;
    std::shared_ptr<TestLevelPrototypeSO> level;
    // "mounted", "selected", "released", "putted", "match <id>", "no movements", in order raised.
    std::vector<std::string> events;
    std::vector<Match> matches;

private:
    DragAndDropData Data(TileController& tile) const
    {
        return DragAndDropData{tile.GetTransform().GetPosition(), _touched, Engine::Ref<TileController>(&tile)};
    }

    void Follow(LevelController& target)
    {
        Record(target.GetOnBoardMounted(), "mounted");
        Record(target.GetOnTileSelected(), "selected");
        Record(target.GetOnTileReleased(), "released");
        Record(target.GetOnTilePutted(), "putted");
        Record(target.GetOnNoMoreMovements(), "no movements");
        target.GetOnMatch().Subscribe(Engine::Delegate<void(MatchEventData)>::FromCallable([this](MatchEventData data) {
            events.push_back("match " + std::to_string(data.Match.GetId()));
            matches.push_back(data.Match);
        }));
    }

    void Record(Framework::EventField& field, std::string name)
    {
        field.Subscribe(Engine::Delegate<void()>::FromCallable([this, name] { events.push_back(name); }));
    }

    glm::vec3 _touched{0.0f};
    Engine::Time* _previousTime = nullptr;
};

} // namespace Tarnwick::Game::Testing
