/*
 * Checks tiles that come from JSON content: templates are loaded through an asset database, cloned
 * into the test scene, and compared with the grids and boxes expected of them. The bake runs on
 * the clone and leaves the template without grids, so a test has to clone before it can look at a
 * layout. The shared templates come from the fixture folder, while the event and fault tests write
 * their own file into a temporary folder with its own database. Further tests cover the registered
 * type and field names and a bake check of the fixture files.
 */
#include "TileTestScene.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/ContentBaker.h"
#include "engine/reflection/ContentError.h"
#include "engine/reflection/TypeRegistry.h"
#include "game/tile/TileController.h"
#include "game/tile/TileTypes.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace Tarnwick::Game {
namespace {

using Orientation = TileOrientation;

// Asset paths such as "tiles/L3.json" are relative to this folder.
const std::filesystem::path FixtureContent = std::filesystem::path(TARNWICK_TEST_FIXTURES) / "content";

// The enum's values also serve as indexes into the expected lists, so HORIZONTAL_0 has to stay 0
// and VERTICAL_270 has to stay 3.
constexpr Orientation AllOrientations[] = {Orientation::HORIZONTAL_0, Orientation::VERTICAL_90,
                                           Orientation::HORIZONTAL_180, Orientation::VERTICAL_270};

class TileContentTest : public Testing::TileTestScene {
protected:
    static void SetUpTestSuite()
    {
        // This static function hides the base class's one and the test framework calls just this
        // one, so the base setup has to be called by hand.
        TileTestScene::SetUpTestSuite();
        RegisterTileTypes(); // a second registration adds nothing
    }

    TileController& CloneFixture(const std::string& path) { return Clone(*fixtures.Load<Engine::SceneObject>(path)); }

    // The test framework builds a new fixture object for each test, so a template loaded or
    // changed in one test is not seen by the next.
    Engine::AssetDatabase fixtures{FixtureContent};
};

TEST_F(TileContentTest, TheTileTypesAreRegisteredUnderTheirNames)
{
    const Engine::TypeRegistry& registry = Engine::TypeRegistry::Instance();
    const Engine::TypeInfo* orientation = registry.Find("TileOrientation");
    ASSERT_NE(orientation, nullptr);
    EXPECT_EQ(orientation->Kind(), Engine::TypeKind::Enum);
    const Engine::TypeInfo* tile = registry.Find("TileController");
    ASSERT_NE(tile, nullptr);
    EXPECT_TRUE(tile->CanCreate());
    // Tile JSON uses these names as its keys, for example "_rotateDuration" in the event test
    // below, so renaming a field breaks content that sets it.
    for (const char* field : {"_blocks", "_boundsScaler", "_orientation", "_rotateDuration", "_bounds", "_onGrabbed",
                              "_onRotate", "_onReleased", "_onBoard"}) {
        EXPECT_NE(tile->FindField(field), nullptr) << field;
    }
    EXPECT_EQ(tile->FindField("_tileRotations"), nullptr) << "the baked grids are run-time state";
}

TEST_F(TileContentTest, EachTemplateBakesItsGridsAndBoxesWhenCloned)
{
    struct Case {
        const char* path;
        std::vector<std::string> layouts; // HORIZONTAL_0 to VERTICAL_270
        std::vector<glm::vec3> centres;   // of the local box, in the same order
        std::vector<glm::vec3> sizes;
        std::vector<std::string> blocks;  // Blocks after creation
    };
    // A size is the distance between the outermost block centres plus a margin of 1.5 on each
    // axis. Three blocks in a row span 2, which gives 3.5 along the row and 1.5 across it; a pair
    // spans 1, which gives 2.5.
    const glm::vec3 alongX(3.5f, 1.5f, 1.5f);
    const glm::vec3 alongZ(1.5f, 1.5f, 3.5f);
    const glm::vec3 pairX(2.5f, 1.5f, 1.5f);
    const glm::vec3 pairZ(1.5f, 1.5f, 2.5f);
    const glm::vec3 square(2.5f, 1.5f, 2.5f);
    const glm::vec3 origin(0.0f);
    // Cells are counted from the lowest x and z that the turned blocks reach. In L3 the origin is
    // at Bottom, with TopLeft at (-1, 1) and TopRight at (0, 1). VERTICAL_90 takes (x, z) to (-z,
    // x), so they move to (-1, -1) and (-1, 0); with (-1, -1) as the corner, TopLeft is in cell
    // (0, 0), TopRight in (0, 1) and Bottom in (1, 1). The grid is square, as wide as the longer
    // side, so a turn keeps its size.
    const Case cases[] = {
        {"tiles/Straight3.json",
         {"3x3 A(0,0) B(1,0) C(2,0)", "3x3 A(0,0) B(0,1) C(0,2)", "3x3 C(0,0) B(1,0) A(2,0)",
          "3x3 C(0,0) B(0,1) A(0,2)"},
         {origin, origin, origin, origin},
         {alongX, alongZ, alongX, alongZ},
         {"A", "B", "C"}},
        {"tiles/L3.json",
         {"2x2 Bottom(1,0) TopLeft(0,1) TopRight(1,1)", "2x2 TopLeft(0,0) TopRight(0,1) Bottom(1,1)",
          "2x2 TopRight(0,0) TopLeft(1,0) Bottom(0,1)", "2x2 Bottom(0,0) TopRight(1,0) TopLeft(1,1)"},
         {{-0.5f, 0, 0.5f}, {-0.5f, 0, -0.5f}, {0.5f, 0, -0.5f}, {0.5f, 0, 0.5f}},
         {square, square, square, square},
         {"Bottom", "TopLeft", "TopRight"}},
        {"tiles/Single.json",
         {"1x1 S(0,0)", "1x1 S(0,0)", "1x1 S(0,0)", "1x1 S(0,0)"},
         {origin, origin, origin, origin},
         {glm::vec3(1.5f), glm::vec3(1.5f), glm::vec3(1.5f), glm::vec3(1.5f)},
         {"S"}},
        {"tiles/Pair.json",
         {"2x2 A(0,0) B(1,0)", "2x2 A(0,0) B(0,1)", "2x2 B(0,0) A(1,0)", "2x2 B(0,0) A(0,1)"},
         {{0.5f, 0, 0}, {0, 0, 0.5f}, {-0.5f, 0, 0}, {0, 0, -0.5f}},
         {pairX, pairZ, pairX, pairZ},
         {"A", "B"}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.path);
        TileController& tile = CloneFixture(test.path);

        // The bake leaves the blocks in the reading order of the HORIZONTAL_0 grid: along x first,
        // then the next row in z.
        EXPECT_EQ(BlockNames(tile), test.blocks);
        EXPECT_EQ(tile.GetOrientation(), Orientation::HORIZONTAL_0);
        for (const Orientation orientation : AllOrientations) {
            SCOPED_TRACE(TileOrientationName(orientation));
            const auto index = static_cast<std::size_t>(orientation);
            // The grid is read before the switch to its orientation, which shows that the bake has
            // already made it.
            EXPECT_EQ(Layout(tile.GetColorGridByOrientation(orientation)), test.layouts[index]);
            // The area holds the box of the current orientation, so the tile has to be switched
            // before its box can be compared.
            tile.SetOrientation(orientation);
            ExpectNear(AreaOf(tile).GetLocalBounds().GetCenter(), test.centres[index], "box centre");
            ExpectNear(AreaOf(tile).GetLocalBounds().GetSize(), test.sizes[index], "box size");
        }
    }
}

TEST_F(TileContentTest, TheStraightTileAfterOneTapStandsUpright)
{
    TileController& tile = CloneFixture("tiles/Straight3.json");

    // A tap steps back through the enum: from HORIZONTAL_0 the tile goes to VERTICAL_270, not to
    // VERTICAL_90.
    tile.Rotate();

    EXPECT_EQ(tile.GetOrientation(), Orientation::VERTICAL_270);
    EXPECT_EQ(Layout(tile.GetColorsGrid()), "3x3 C(0,0) B(0,1) A(0,2)");
    ExpectNear(tile.GetBounds().GetSize(), {1.5f, 1.5f, 3.5f}, "the box turned with the tile");
}

TEST_F(TileContentTest, TwoClonesOfOneTemplateAreIndependentTiles)
{
    const Engine::Ref<Engine::SceneObject> original = fixtures.Load<Engine::SceneObject>("tiles/L3.json");
    TileController& first = Clone(*original);
    TileController& second = Clone(*original);

    for (const TileController* tile : {&first, &second}) {
        for (const Orientation orientation : AllOrientations) {
            SCOPED_TRACE(TileOrientationName(orientation));
            const TileController::ColorGrid& grid = tile->GetColorGridByOrientation(orientation);
            ASSERT_NE(grid, nullptr);
            int blocks = 0;
            for (int index = 0; index < grid->Size(); ++index) {
                if (const TileBlockController* block = grid->GetContent(index).Content().Get()) {
                    // A parent outside this tile would mean that the clone's grid still points at
                    // the blocks of the template or of the other clone.
                    EXPECT_EQ(block->GetTransform().GetParent(), &tile->GetTransform()) << "a block of this tile";
                    ++blocks;
                }
            }
            EXPECT_EQ(blocks, 3);
        }
        for (const Engine::Ref<TileBlockController>& block : tile->GetBlocks()) {
            EXPECT_EQ(block->GetTransform().GetParent(), &tile->GetTransform());
        }
    }
    EXPECT_NE(first.GetColorsGrid(), second.GetColorsGrid());
    EXPECT_EQ(original->GetComponent<TileController>()->GetColorsGrid(), nullptr) << "the template bakes nothing";

    first.Rotate();

    EXPECT_EQ(first.GetOrientation(), Orientation::VERTICAL_270);
    EXPECT_EQ(second.GetOrientation(), Orientation::HORIZONTAL_0);
    // glm takes w first, so this quaternion means no rotation.
    ExpectRotation(second.GetTransform().GetRotation(), glm::quat(1, 0, 0, 0));
    ExpectNear(AreaOf(second).GetLocalBounds().GetCenter(), {-0.5f, 0, 0.5f}, "the other tile's box");
}

TEST_F(TileContentTest, TheTileFixturesAreBakeClean)
{
    // A wrong fixture path could leave the bake with nothing to report; this makes sure there is a
    // file to check.
    ASSERT_TRUE(std::filesystem::is_regular_file(FixtureContent / "tiles" / "Straight3.json"));

    const Engine::ContentBaker::Result result = Engine::ContentBaker::Bake(FixtureContent / "tiles", false);

    EXPECT_EQ(result.errors, std::vector<std::string>{});
    EXPECT_EQ(result.staleFiles, std::vector<std::string>{});
}

TEST_F(TileContentTest, AnEventFieldSetInContentReachesItsList)
{
    Engine::TemporaryFolder folder;
    // "#lamp" refers to the child whose "$id" is "lamp" in the same file. Turning the tile raises
    // _onRotate, which calls SetName("turned") on that child. The tile has no blocks, as the event
    // does not depend on a layout.
    folder.Write("tile.json", R"({"$type": "Template", "root": {"name": "Tile", "components": [
        {"$type": "TileController", "_rotateDuration": 0,
         "_onRotate": {"_action": {"entries": [{"target": {"$ref": "#lamp"}, "method": "SetName", "mode": "string",
                                                "value": "turned"}]}}}],
        "children": [{"name": "Lamp", "$id": "lamp"}]}})");
    Engine::AssetDatabase database(folder.Path());
    TileController& tile = Clone(*database.Load<Engine::SceneObject>("tile.json"));

    tile.Rotate();

    // The name is read from the clone's own child, so the reference has to lead to the copy of the
    // lamp and not to the template's.
    EXPECT_EQ(tile.GetTransform().GetChild(0)->GetObjectName(), "turned");
}

TEST_F(TileContentTest, FaultyTileContentNamesTheFileThePathAndTheFault)
{
    struct Fault {
        const char* name;
        const char* component;
        const char* path;
        const char* message;
    };
    const Fault faults[] = {
        {"an unknown orientation", R"({"$type": "TileController", "_orientation": "DIAGONAL_45"})",
         "/root/components/0/_orientation", "\"DIAGONAL_45\" is not a value of TileOrientation"},
        {"an orientation number outside the four", R"({"$type": "TileController", "_orientation": 4})",
         "/root/components/0/_orientation", "4 is not a value of TileOrientation"},
        {"a duration that is a text", R"({"$type": "TileController", "_rotateDuration": "fast"})",
         "/root/components/0/_rotateDuration", ""},
        {"a block that is not a block", R"({"$type": "TileController", "_blocks": [{"$ref": "#area"}]},
            {"$type": "BoundsArea", "$id": "area"})",
         "/root/components/0/_blocks/0", "TileBlockController"},
    };
    for (const Fault& fault : faults) {
        SCOPED_TRACE(fault.name);
        Engine::TemporaryFolder folder;
        // The text is pasted into the components array as it stands, which lets the last case add
        // a second component for its reference to point at.
        folder.Write("tile.json", std::string(R"({"$type": "Template", "root": {"name": "Tile", "components": [)") +
                                      fault.component + "]}}");
        Engine::AssetDatabase database(folder.Path());
        try {
            // Loading alone has to report the fault, before anything is cloned.
            database.Load<Engine::SceneObject>("tile.json");
            ADD_FAILURE() << "the load succeeded";
        } catch (const Engine::ContentError& error) {
            EXPECT_EQ(error.File(), "tile.json");
            EXPECT_EQ(error.JsonPath(), fault.path);
            EXPECT_NE(error.Message().find(fault.message), std::string::npos) << error.Message();
        }
    }
}

} // namespace
} // namespace Tarnwick::Game
