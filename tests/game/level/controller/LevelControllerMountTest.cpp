/*
 * Mounts small levels through LevelController and checks what stands afterwards: the dealt hand,
 * the queue, the coloured tiles, the lit terminals and the events raised. A test describes its
 * level with SetLevel, as text rows plus hand sets, and then mounts it by the fixture's Mount(),
 * by the scene's start or by a callback list. The results are read from state the fixture shares,
 * such as `events`, `controller`, `hand` and `level`, so the level has to be set before the mount.
 * The last tests cover refusals, which must raise no event and leave no grid manager or tiles
 * behind.
 */
#include "LevelControllerScene.h"

#include "engine/callbacks/BindableCallbackList.h"
#include "engine/callbacks/PersistentCallback.h"
#include "engine/reflection/TypeRegistry.h"
#include "game/board/Collectable.h"
#include "game/level/LevelLimits.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace Tarnwick::Game {
namespace {

using Testing::PositionText;

class LevelControllerMountTest : public Testing::LevelControllerScene {
protected:
    // Identical one-colour hand sets, so tiles differ only by their number in the deal. `count`
    // must not be negative, because the cast to size_t would turn -1 into a huge size.
    std::vector<HandSet> Singles(int count)
    {
        return std::vector<HandSet>(static_cast<std::size_t>(count), Deal("Single", "r"));
    }
};

TEST_F(LevelControllerMountTest, TheControllerAndWhatItMountsWithAreRegisteredUnderTheirNames)
{
    const Engine::TypeRegistry& registry = Engine::TypeRegistry::Instance();
    struct Registered {
        const char* type;
        std::vector<const char*> fields;
    };
    // Names are spelled as strings because the registry is searched by text; renaming a registered
    // type or field without changing this table fails the test.
    const Registered types[] = {
        {"LevelController",
         {"_levelPrototype", "_levelBoardDictionary", "_boardParent", "_minHandAmountToRefill", "_levelHand",
          "_tileDragAndDrop", "_onBoardMounted", "_onTileSelected", "_onTileReleased", "_onTilePutted", "_onMatch",
          "_onNoMoreMovements"}},
        {"LevelHand", {"_targetScale", "_spotsAmount", "_bounds", "_handPieces"}},
        {"LevelBoardGridDictionarySO", {"_entries"}},
        {"LevelBoardGridDictionarySO.Entry", {"_title", "key", "value"}},
    };
    for (const Registered& type : types) {
        SCOPED_TRACE(type.type);
        const Engine::TypeInfo* info = registry.Find(type.type);
        // Fatal, since `info` is dereferenced next; a missing field below is only recorded, so one
        // run lists all the missing fields of a type.
        ASSERT_NE(info, nullptr);
        for (const char* field : type.fields) {
            EXPECT_NE(info->FindField(field), nullptr) << field;
        }
    }
    // The loop has already asserted that this name is found, so the dereference cannot meet null.
    const Engine::TypeInfo& controllerType = *registry.Find("LevelController");
    EXPECT_EQ(controllerType.FindField("_handQueueAux"), nullptr) << "hand bookkeeping is run-time state";
    EXPECT_EQ(controllerType.FindField("_gridManager"), nullptr);
    const Engine::MethodInfo* mount = controllerType.FindMethod("Mount");
    ASSERT_NE(mount, nullptr);
    // The callback test below relies on this argument: it carries the level asset to mount.
    EXPECT_TRUE(mount->HasArgument());
    EXPECT_TRUE(registry.Find("LevelHand")->CanCreate());
    EXPECT_TRUE(registry.Find("LevelBoardGridDictionarySO")->CanCreate());
}

// Five tiles for three spots: tiles 1, 2 and 3 go to spots 2, 1 and 0, and 5 - 3 = 2 tiles stay in
// the queue.
TEST_F(LevelControllerMountTest, ThreeSpotsTakeTheFirstThreeTilesLastSpotFirstAndTheRestWait)
{
    SetLevel({"g g g g g"}, Singles(5), 3);

    Mount();

    EXPECT_EQ(events, std::vector<std::string>{"mounted"});
    EXPECT_EQ(HandPicture(), "3 2 1") << "tile 1 in spot 2, at the largest x";
    EXPECT_EQ(TargetsPicture(), "1 2 3");
    EXPECT_EQ(hand->GetSpotsAmount(), 3) << "the level's hand spots";
    EXPECT_EQ(hand->GetCount(), 3);
    EXPECT_EQ(controller->GetHandQueueAux()->QueueSize(), 2);
    // One flag per tile. Tile numbers start at 1 and the string index at 0, hence `number - 1`;
    // tiles 4 and 5 are inactive while they queue.
    const char* expectedActive = "11100";
    for (int number = 1; number <= 5; ++number) {
        EXPECT_EQ(Tile(number).GetSceneObject().IsActiveSelf(), expectedActive[number - 1] == '1') << "tile " << number;
    }
    // Tiles 1 and 3 hold the outer spots, 2 and 0, so their x values of 1 and -1 lie evenly about
    // x = 0.
    EXPECT_EQ(PositionText(Tile(1).GetTransform().GetPosition()), "(1, 0, -4)");
    EXPECT_EQ(PositionText(Tile(3).GetTransform().GetPosition()), "(-1, 0, -4)");
    EXPECT_EQ(Tile(1).GetTransform().GetParent(), &hand->GetTransform());
    EXPECT_EQ(Tile(4).GetTransform().GetParent(), nullptr) << "queued tiles wait outside the hand";
    EXPECT_EQ(level->builds, 1) << "one record per mount";
}

TEST_F(LevelControllerMountTest, EachTileTakesTheColoursDropsAndOrientationOfItsHandSet)
{
    // Colours and drops are matched to blocks by index: block 0 gets 'r' and no drop, block 1 gets
    // 'b' and the gem.
    SetLevel({"g g g"}, {Deal("Pair", "rb", TileOrientation::VERTICAL_90, {nullptr, "board/Gem.json"})}, 1);

    Mount();

    TileController& tile = Tile(1);
    EXPECT_EQ(tile.GetOrientation(), TileOrientation::VERTICAL_90);
    const std::vector<Engine::Ref<TileBlockController>>& blocks = tile.GetBlocks();
    ASSERT_EQ(blocks.size(), 2u);
    EXPECT_EQ(blocks[0]->GetColor(), Color('r'));
    EXPECT_EQ(blocks[1]->GetColor(), Color('b'));
    EXPECT_TRUE(blocks[0]->GetDrop().IsNone());
    Engine::Ref<Collectable> drop;
    ASSERT_TRUE(blocks[1]->TryGetDrop(drop));
    EXPECT_TRUE(drop->GetTransform().IsChildOf(blocks[1]->GetTransform())) << "the drop is carried by its block";
    EXPECT_EQ(drop->GetScene(), &scene);
}

TEST_F(LevelControllerMountTest, StartingMountsTheLevelWhenOneIsSet)
{
    SetLevel({"g g"}, Singles(1), 1);
    // The level is handed over while the controller is being made, so it is already in place when
    // RunStarts runs.
    MakeController([&](LevelController& target) { target.SetLevelPrototype(Engine::Ref<LevelPrototypeSO>(level)); });
    EXPECT_TRUE(events.empty()) << "nothing before the start";

    scene.RunStarts();

    EXPECT_EQ(events, std::vector<std::string>{"mounted"});
    EXPECT_EQ(HandPicture(), "1");
}

TEST_F(LevelControllerMountTest, StartingWithoutALevelWaitsForMount)
{
    // The level exists here but is never given to the controller, which shows that starting mounts
    // only a level set on it.
    SetLevel({"g g"}, Singles(1), 1);
    MakeController();

    scene.RunStarts();

    EXPECT_TRUE(events.empty());
    EXPECT_EQ(controller->GetGridManager(), nullptr);
    EXPECT_TRUE(Tiles().empty());
}

TEST_F(LevelControllerMountTest, TerminalsThatAlreadyTouchABlockLightWhenMounted)
{
    // The top row is y = 1. The red block stands at (1, 1), so the terminal at (0, 1) touches it,
    // while the one at (3, 1) has the empty spot (2, 1) in between.
    SetLevel({"L gr g L", "T - - -"}, Singles(1), 1);

    Mount();

    const std::shared_ptr<IBoardGrid<ITerminal>> terminals = MountedBoard()->GetLayer<ITerminal>();
    const auto connected = [&](int x, int y) {
        // Casting to a reference throws std::bad_cast if the terminal is of another type, so a
        // wrong kind cannot pass as unconnected.
        return dynamic_cast<const BoardTerminal&>(*terminals->GetCellValue(x, y)).GetConnectedState();
    };
    EXPECT_TRUE(connected(0, 1)) << "next to the red block";
    EXPECT_FALSE(connected(3, 1));
    EXPECT_FALSE(connected(0, 0)) << "diagonal to the block";
}

TEST_F(LevelControllerMountTest, MountIsReachableFromContentCallbacksWithALevelAsset)
{
    SetLevel({"g g"}, Singles(1), 1);
    MakeController();
    // A constant entry, as a scene file binds it, and a payload entry, as the level-loaded list does.
    Engine::BindableCallbackList<> constant;
    // The level is stored in the entry itself, so Invoke takes no argument; the payload entry
    // below receives it at the call instead.
    constant.AddPersistentCallback(Engine::PersistentCallback::CallWith(
        Engine::Ref<Engine::Object>(controller), "Mount", Engine::Ref<Engine::Object>(level)));
    Engine::BindableCallbackList<Engine::Ref<LevelPrototypeSO>> loaded;
    loaded.AddPersistentCallback(Engine::PersistentCallback::CallWithPayload(Engine::Ref<Engine::Object>(controller), "Mount"));

    constant.Invoke();
    loaded.Invoke(Engine::Ref<LevelPrototypeSO>(level));

    // Both lists target the same controller, so this also shows that a second mount is accepted
    // and builds its own record.
    EXPECT_EQ(events, (std::vector<std::string>{"mounted", "mounted"}));
    EXPECT_EQ(level->builds, 2);
}

TEST_F(LevelControllerMountTest, AFaultIsReportedBeforeAnythingIsBuilt)
{
    struct Case {
        const char* name;
        std::function<void()> arrange;
        // Only a part of the error text, searched for as a substring.
        const char* message;
    };
    const Case cases[] = {
        {"a tile without enough colour sets",
         [this] { SetLevel({"g g"}, {Deal("Pair", "r")}, 1); },
         "hand set 0 has 1 colour sets for the 2 blocks"},
        {"a hand set without a tile",
         [this] { SetLevel({"g g"}, {Deal("Single", "r"), HandSet{}}, 1); },
         "hand set 1 has no tile"},
        {"a board text of the wrong size",
         [this] {
             SetLevel({"g g"}, Singles(1), 1);
             // Replaces the board SetLevel made: 2 x 2 cells need 4 keys and one is given.
             level->SetBoard(BoardGridPrototype(2, 2, {{"g"}}));
         },
         "needs 4 keys"},
        {"negative hand spots",
         [this] { SetLevel({"g g"}, Singles(1), -1); },
         "_handSpots is -1; a hand has 1 to 8 spots"},
        {"no hand spots", [this] { SetLevel({"g g"}, Singles(1), 0); }, "_handSpots is 0"},
        {"more hand spots than a hand has", [this] { SetLevel({"g g"}, Singles(1), 9); }, "_handSpots is 9"},
        {"hand spots that would ask for gigabytes",
         [this] { SetLevel({"g g"}, Singles(1), 2147483647); },
         "_handSpots is 2147483647"},
        {"more moves than a level has",
         [this] {
             SetLevel({"g g"}, Singles(1), 1);
             level->SetMoves(2147483647);
         },
         "moves is 2147483647; a level has 0 to 4096 moves"},
        {"a board wider than the limit",
         [this] {
             std::string row;
             // The inclusive bound gives one column more than the limit: 65 when MaxBoardSide is
             // 64, as the expected message says.
             for (int column = 0; column <= LevelLimits::MaxBoardSide; ++column) {
                 row += "g ";
             }
             SetLevel({row}, Singles(1), 1);
         },
         "the board of 1 rows and 65 columns is too large"},
        {"a board of 65536 by 65536 cells without keys",
         [this] {
             SetLevel({"g g"}, Singles(1), 1);
             // 65536 * 65536 is 2^32, which wraps to 0 in 32 bits and would then agree with the
             // empty key list. The sides themselves have to be checked, not just the key count.
             level->SetBoard(BoardGridPrototype(65536, 65536, {}));
         },
         "is too large: a board has at most 64 rows and columns"},
        {"no dictionary",
         [this] {
             SetLevel({"g g"}, Singles(1), 1);
             controller->SetLevelBoardDictionary({});
         },
         "_levelBoardDictionary"},
        {"no hand",
         [this] {
             SetLevel({"g g"}, Singles(1), 1);
             controller->SetLevelHand({});
         },
         "_levelHand"},
        {"no board parent",
         [this] {
             SetLevel({"g g"}, Singles(1), 1);
             controller->SetBoardParent({});
         },
         "_boardParent"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // Made before `arrange`, because the last three cases take a reference away from an
        // existing controller.
        MakeController();
        test.arrange();
        try {
            Mount();
            // Records the failure without leaving the loop, so the state checks and the clean-up
            // below still run.
            ADD_FAILURE() << "the mount should fail";
        } catch (const std::exception& error) {
            EXPECT_NE(std::string(error.what()).find(test.message), std::string::npos) << error.what();
        }
        // `events` is not cleared between cases, so an event from an earlier case would show up
        // here too.
        EXPECT_TRUE(events.empty());
        EXPECT_EQ(controller->GetGridManager(), nullptr);
        EXPECT_EQ(controller->GetHandQueueAux(), nullptr);
        EXPECT_TRUE(Tiles().empty());
        EXPECT_EQ(boardParent->ChildCount(), 0u);
        // Each case gets a fresh controller, so a reference cleared by one case cannot cause the
        // error expected in the next. The pointer is reset because its object is gone.
        scene.DestroyImmediate(controller->GetSceneObject());
        controller = nullptr;
    }
}

TEST_F(LevelControllerMountTest, MountingNoLevelIsRefused)
{
    MakeController();
    // Calls the controller directly to pass an empty reference, which is why it is made first.
    EXPECT_THROW(controller->Mount({}), std::invalid_argument);
    EXPECT_TRUE(events.empty());
}

TEST_F(LevelControllerMountTest, ABoardWithoutSpotsDealsNoTile)
{
    // A well-formed row of three cells, none of them a spot, so the refusal comes from the lack of
    // spots and not from the board's size.
    SetLevel({"L d L"}, Singles(1), 1);

    EXPECT_THROW(Mount(), std::invalid_argument);

    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(Tiles().empty());
    EXPECT_EQ(controller->GetGridManager(), nullptr);
}

} // namespace
} // namespace Tarnwick::Game
