/*
 * Plays a level that is described entirely by JSON files, from loading the scene to dropping a
 * tile. Setup copies the fixture content, adds a level and a scene file, loads the scene and
 * subscribes to the controller's events. Each test then runs a frame, triggers the scene's own
 * mount callback, plays scripted touches and compares the recorded events, which carry the frame
 * in which they were raised. Subscribing before the level is mounted is what makes the mounting
 * itself visible in that record.
 */
#include "TestLevelPrototypeSO.h"

#include "../dragdrop/DragAndDropFrameLoop.h"
#include "../dragdrop/TouchScript.h"
#include "engine/callbacks/Delegate.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "game/board/Collectable.h"
#include "game/level/LevelController.h"
#include "game/level/LevelControllerTypes.h"
#include "game/level/LevelHand.h"
#include "game/tile/TileController.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace Tarnwick::Game {
namespace {

using namespace Testing;

// A level scene as content describes it, played with scripted touches through the touch input
// system and the drag-and-drop component, frame by frame.
//
// The board is one row of three spots, centred on the origin (cells at x = -1, 0, 1); the hand of
// two spots stands at z = -3 (spots at x = -0.75 and 0.75). The level is mounted by a callback
// entry of the scene that passes the level asset to "Mount".
class LevelControllerContentTest : public DragAndDropFrameLoop {
protected:
    // The scene and level files name their types as text, so the types are registered once before
    // a test's setup loads those files.
    static void SetUpTestSuite()
    {
        DragAndDropFrameLoop::SetUpTestSuite();
        RegisterLevelControllerTypes();
        TestLevelPrototypeSO::Register();
    }

    void SetUp() override
    {
        // The base setup runs first and the fixtures are copied over its folder; without the
        // overwrite option the copy would throw on a file that is already there. The two files
        // written next can refer to the copied tiles, colours and dictionary.
        DragAndDropFrameLoop::SetUp();
        std::filesystem::copy(std::filesystem::path(TARNWICK_TEST_FIXTURES) / "content", folder.Path(),
                              std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
        // The red tile is dealt first and the blue one second, which decides the hand spots the
        // tests look them up in.
        folder.Write("levels/Level.json", R"({"$type": "Testing.TestLevelPrototypeSO", "_handSpots": 2, "moves": 5,
            "_board": {"rows": 1, "columns": 3, "keys": [{"key": "g"}, {"key": "g"}, {"key": "g"}]},
            "_hand": [
                {"tile": {"$ref": "tiles/Single.json"}, "handColorSets": [{"Color": {"$ref": "colors/Red.json"}}]},
                {"tile": {"$ref": "tiles/Single.json"}, "handColorSets": [{"Color": {"$ref": "colors/Blue.json"}}]}]})");
        // The controller starts without a level. The last object uses a Collectable's event as the
        // trigger: collecting it calls Mount on the controller with the level asset as argument.
        folder.Write("scenes/Level.json", R"({"$type": "Scene", "objects": [
            {"name": "Board", "$id": "board"},
            {"name": "Hand", "$id": "hand", "components": [
                {"$type": "Transform", "localPosition": [0, 0, -3]},
                {"$type": "LevelHand", "_bounds": {"center": [0, 0, 0], "extents": [1.5, 0.5, 0.5]}}]},
            {"name": "Input", "$id": "input", "components": [
                {"$type": "TileDragAndDrop", "_touchInputSystem": {"$ref": "input/Touch.json"}}]},
            {"name": "Level", "$id": "level", "components": [
                {"$type": "LevelController", "$id": "controller", "_levelBoardDictionary": {"$ref": "board/Dictionary.json"},
                 "_boardParent": {"$ref": "#board"}, "_levelHand": {"$ref": "#hand"},
                 "_tileDragAndDrop": {"$ref": "#input"}}]},
            {"name": "Level loaded", "components": [
                {"$type": "Collectable", "_onCollected": {"_action": {"entries": [
                    {"target": {"$ref": "#controller"}, "method": "Mount", "mode": "object",
                     "value": {"$ref": "levels/Level.json"}}]}}}]}]})");
        TopCamera();
        // The pointers are looked up after loading, because they point to objects created by that
        // load.
        app.Scenes().LoadScene("Level");
        level = app.Scenes().GetActiveScene();
        controller = level->FindObject("Level")->GetComponent<LevelController>();
        Follow();
    }

    void Follow()
    {
        // Adds an entry such as "3 selected" with the frame number at the time of the event. The
        // name is captured by value because the handler runs long after this function has
        // returned.
        const auto record = [this](Framework::EventField& field, std::string name) {
            field.Subscribe(Engine::Delegate<void()>::FromCallable([this, name] {
                events.push_back(std::to_string(Engine::Time::Current().GetFrameCount()) + " " + name);
            }));
        };
        record(controller->GetOnBoardMounted(), "mounted");
        record(controller->GetOnTileSelected(), "selected");
        record(controller->GetOnTileReleased(), "released");
        record(controller->GetOnTilePutted(), "putted");
    }

    // The level-loaded moment of the scene.
    void LoadLevel() { level->FindObject("Level loaded")->GetComponent<Collectable>()->Collect(); }

    // Looks the tile up anew on each call, so it gives the tile now in that spot; at() throws for
    // a spot outside the list.
    TileController& HandTile(int spot) const
    {
        return *level->FindObject("Hand")->GetComponent<LevelHand>()->GetHandTiles().at(static_cast<std::size_t>(spot));
    }

    // Both point into the loaded scene and are not owned by the fixture.
    Engine::Scene* level = nullptr;
    LevelController* controller = nullptr;
    std::vector<std::string> events;
};

TEST_F(LevelControllerContentTest, TheSceneMountsTheLevelItIsGivenAndPlaysADragOntoTheBoard)
{
    RunThrough(1);
    EXPECT_TRUE(events.empty()) << "no level is set to mount at the start";
    LoadLevel();
    ASSERT_EQ(events, std::vector<std::string>{"1 mounted"});
    // The first tile dealt sits in the last spot, so red is in spot 1 and blue in spot 0.
    TileController& red = HandTile(1);
    EXPECT_EQ(Text(red.GetTransform().GetPosition()), "(0.75, 0, -3)");

    // The press in frame 2 raises no event yet; the tile counts as selected with the move in frame
    // 3. The release in frame 4 places it, and running on through frame 5 shows that nothing
    // further is raised.
    Play(backend, {Press(2, Pixel(0.75f, -3.0f)), Move(3, Pixel(1.0f, 0.0f)), Release(4)});
    RunThrough(5);

    EXPECT_EQ(events, (std::vector<std::string>{"1 mounted", "3 selected", "4 putted"}));
    const Engine::Transform* board = &level->FindObject("Board")->GetTransform();
    // Three cells in a row have their middle at x = 1, so the parent moved to -1 and the last
    // cell, column 2, lies at x = 1, where the tile was dropped.
    EXPECT_EQ(Text(board->GetPosition()), "(-1, 0, 0)");
    const Engine::Transform& block = red.GetBlocks().front()->GetTransform();
    EXPECT_EQ(block.GetParent(), board) << "the block joined the board";
    EXPECT_EQ(Text(block.GetPosition()), "(1, 0, 0)");
}

TEST_F(LevelControllerContentTest, ATileDroppedOffTheBoardReturnsToWhereItWasTouched)
{
    RunThrough(1);
    LoadLevel();
    TileController& blue = HandTile(0);

    // The tile is let go at (-3, 3), well outside the three cells at x = -1 to 1 and z = 0.
    Play(backend, {Press(2, Pixel(-0.75f, -3.0f)), Move(3, Pixel(-3.0f, 3.0f)), Release(4)});
    RunThrough(5);

    EXPECT_EQ(events, (std::vector<std::string>{"1 mounted", "3 selected", "4 released"}));
    EXPECT_EQ(Text(blue.GetTransform().GetPosition()), "(-0.75, 0, -3)");
    // The spot holds the same tile object again, not a new one.
    EXPECT_EQ(&HandTile(0), &blue);
}

} // namespace
} // namespace Tarnwick::Game
