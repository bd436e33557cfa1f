/*
 * Takes board items through the content pipeline, from JSON text in a temporary folder to live
 * components. The first tests check that types are registered, that stored fields load, that
 * events set up in content fire, and that faulty content is reported with its file and JSON path.
 * The rest run the content baker over files whose derived fields are stale or absent, read the
 * rewritten JSON back, and then load a baked block. Loaded templates are instantiated into the
 * fixture's scene where live behaviour matters, so references have to lead into the copy.
 */
#include "ItemTestScene.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/ContentBaker.h"
#include "engine/reflection/ContentError.h"
#include "engine/reflection/TypeRegistry.h"
#include "framework/events/BoolEventSO.h"
#include "game/board/BoardSpot.h"
#include "game/board/BoardTerminal.h"
#include "game/board/BoundsArea.h"
#include "game/board/CollectableController.h"
#include "game/board/TileBlockController.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace Tarnwick::Game {
namespace {

using Engine::TypeKind;
using nlohmann::json;

class BoardItemContentTest : public Testing::ItemTestScene {
protected:
    // Parses the file as it is on disk now, so a call made after a bake sees what the bake wrote.
    json ReadJson(const std::string& path) const { return json::parse(folder.Read(path)); }

    // Content root for one test. GoogleTest builds a new fixture per test, so files do not carry
    // over between tests.
    Engine::TemporaryFolder folder;
};

TEST_F(BoardItemContentTest, EveryBoardTypeIsRegisteredUnderItsName)
{
    struct Registered {
        const char* name;
        TypeKind kind;
    };
    const Registered types[] = {
        {"TerminalConnection", TypeKind::Enum},      {"BoardSpotHighlightState", TypeKind::Enum},
        {"BoardSpotHighlightStateField", TypeKind::Record}, {"ColorPrototypeSO", TypeKind::Object},
        {"CollectableSO", TypeKind::Object},         {"BoundsArea", TypeKind::Object},
        {"BoardTile", TypeKind::Object},             {"BoardSpot", TypeKind::Object},
        {"BoardTerminal", TypeKind::Object},         {"TileBlockController", TypeKind::Object},
        {"Collectable", TypeKind::Object},           {"CollectableController", TypeKind::Object},
    };
    const Engine::TypeRegistry& registry = Engine::TypeRegistry::Instance();
    for (const Registered& type : types) {
        SCOPED_TRACE(type.name);
        const Engine::TypeInfo* info = registry.Find(type.name);
        // Has to be an ASSERT, because the next line dereferences the pointer.
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->Kind(), type.kind);
    }
    // Can be dereferenced unchecked because the loop above has already found BoardTile.
    const Engine::TypeInfo& tile = *registry.Find("BoardTile");
    // BoardTile serves as a base that content cannot create by name; the four item types below
    // derive from it.
    EXPECT_FALSE(tile.CanCreate());
    for (const char* item : {"BoardSpot", "BoardTerminal", "TileBlockController", "CollectableController"}) {
        EXPECT_TRUE(registry.Find(item)->IsA(tile)) << item;
    }
}

TEST_F(BoardItemContentTest, ATerminalLoadsItsConnectionByNameAndItsId)
{
    // The connection is stored by its enumerator's name, while the id comes from the signed number
    // in `_hash`, which must keep its sign.
    folder.Write("terminal.json", R"({"$type": "Template", "root": {"name": "Terminal", "components": [
        {"$type": "BoardTerminal", "_terminalConnection": "LeftToRight", "_hash": -1211395608}]}})");
    Engine::AssetDatabase database(folder.Path());

    const auto* terminal = database.Load<Engine::SceneObject>("terminal.json")->GetComponent<BoardTerminal>();

    ASSERT_NE(terminal, nullptr);
    EXPECT_EQ(terminal->GetConnectionType(), TerminalConnection::LeftToRight);
    EXPECT_EQ(terminal->GetId(), -1211395608);
    EXPECT_FALSE(terminal->GetConnectedState());
}

TEST_F(BoardItemContentTest, AnItemsEventFieldReachesTheChannelAndTheListsSetInContent)
{
    // One field drives two outputs: the shared channel asset named by `_event`, and the `_onPass`
    // list, which renames the object whose "$id" is "lamp" in the same file.
    folder.Write("events/Connected.json", R"({"$type": "BoolEventSO"})");
    folder.Write("terminal.json", R"({"$type": "Template", "root": {"name": "Terminal", "components": [
        {"$type": "BoardTerminal", "_onConnectedEvent": {"_event": {"$ref": "events/Connected.json"},
            "_onPass": {"entries": [{"target": {"$ref": "#lamp"}, "method": "SetName", "mode": "string",
                                     "value": "lit"}]}}}],
        "children": [{"name": "Lamp", "$id": "lamp"}]}})");
    Engine::AssetDatabase database(folder.Path());
    const Engine::Ref<Engine::SceneObject> original = database.Load<Engine::SceneObject>("terminal.json");
    std::vector<bool> dispatched;
    // The subscription reaches the terminal's channel only if this load returns the same object
    // that the terminal's reference resolved to.
    database.Load<Framework::BoolEventSO>("events/Connected.json")
        ->Subscribe(Engine::Delegate<void(bool)>::FromCallable([&](bool state) { dispatched.push_back(state); }));
    Engine::SceneObject& copy = scene.Instantiate(*original);

    // Raised on the instantiated copy, so the "#lamp" target must have been redirected from the
    // template's child to the copy's child for the last check to hold.
    copy.GetComponent<BoardTerminal>()->SetConnectState(true);

    EXPECT_EQ(dispatched, std::vector<bool>{true});
    EXPECT_EQ(copy.GetTransform().GetChild(0)->GetObjectName(), "lit");
}

TEST_F(BoardItemContentTest, FaultyItemContentNamesTheFileThePathAndTheFault)
{
    // `path` must match the error's JSON path exactly, while `message` need only occur somewhere
    // in the error's text.
    struct Fault {
        const char* name;
        const char* component;
        const char* path;
        const char* message;
    };
    // The paths descend to the faulty value itself: a misspelt box member is reported at
    // `_bounds/centre`, while a box of the wrong shape is reported at `_bounds`. State number 3 is
    // just past the last of the three states.
    const Fault faults[] = {
        {"an unknown connection", R"({"$type": "BoardTerminal", "_terminalConnection": "Diagonal"})",
         "/root/components/0/_terminalConnection", "\"Diagonal\" is not a value of TerminalConnection"},
        {"a state number outside the three", R"({"$type": "BoardSpot", "_state": {"_state": 3}})",
         "/root/components/0/_state/_state", "3 is not a value of BoardSpotHighlightState"},
        {"an unknown member of a box", R"({"$type": "BoundsArea", "_bounds": {"centre": [0, 0, 0]}})",
         "/root/components/0/_bounds/centre", "unknown member \"centre\" of a box (center, extents)"},
        {"a box of the wrong shape", R"({"$type": "BoundsArea", "_bounds": [0, 0, 0]})",
         "/root/components/0/_bounds", "expected a box"},
        {"a colour where a collectable kind belongs",
         R"({"$type": "Collectable", "_collectable": {"$ref": "red.json"}})", "/root/components/0/_collectable",
         "CollectableSO"},
    };
    // A valid asset of the wrong type, so the last case fails on the type of the reference and not
    // on a missing file.
    folder.Write("red.json", R"({"$type": "ColorPrototypeSO"})");
    for (const Fault& fault : faults) {
        SCOPED_TRACE(fault.name);
        folder.Write("item.json", std::string(R"({"$type": "Template", "root": {"name": "Item", "components": [)") +
                                      fault.component + "]}}");
        // The same file name is rewritten for each fault, so a new database is opened to keep an
        // earlier load from being reused.
        Engine::AssetDatabase database(folder.Path());
        try {
            database.Load<Engine::SceneObject>("item.json");
            ADD_FAILURE() << "the load succeeded";
        } catch (const Engine::ContentError& error) {
            EXPECT_EQ(error.File(), "item.json");
            EXPECT_EQ(error.JsonPath(), fault.path);
            EXPECT_NE(error.Message().find(fault.message), std::string::npos) << error.Message();
        }
    }
}

// A colour whose display colour is stale, a spot and a block whose editor-derived fields are not
// filled yet. Components that fields refer to carry their own "$id", so that the bake can write
// those references back.
void WriteStaleFixture(const Engine::TemporaryFolder& folder)
{
    // The source of the derived colour: colors/Red.json refers to this material but still stores
    // [0, 0, 0, 0], so the bake has something to correct.
    folder.Write("materials/Red.json", R"({"$type": "Material", "colors": {"_BaseColor": [1, 0, 0, 1]}})");
    folder.Write("materials/Plain.json", R"({"$type": "Material"})");
    folder.Write("colors/Red.json", R"({"$type": "ColorPrototypeSO", "_material": {"$ref": "materials/Red.json"},
        "_color": [0, 0, 0, 0]})");
    // Has no material to derive a colour from, so its own colour must come through the bake
    // unchanged.
    folder.Write("colors/Loose.json", R"({"$type": "ColorPrototypeSO", "_color": [0, 1, 0, 1]})");
    // The BoardSpot lacks `_bounds` and `_defaultProjectionMaterial`. The first can be filled from
    // the BoundsArea beside it, the second from the material on its projection renderer.
    folder.Write("spot.json", R"({"$type": "Template", "root": {"name": "Spot", "components": [
        {"$type": "BoundsArea", "$id": "area", "_bounds": {"center": [0, 0, 0], "extents": [0.5, 0.5, 0.5]}},
        {"$type": "BoardSpot", "_projectionRenderer": {"$ref": "#projection"}}],
      "children": [{"name": "Projection", "components": [
        {"$type": "MeshRenderer", "$id": "projection", "mesh": "Quad",
         "sharedMaterial": {"$ref": "materials/Plain.json"}}]}]}})");
    // Three things are left to derive: the controller's `_boundsArea`, the body's material, which
    // comes from the block's colour, and the gem's local position, which starts at (0.5, 0, 0.25)
    // instead of on its drop point.
    folder.Write("block.json", R"({"$type": "Template", "root": {"name": "Block", "components": [
        {"$type": "BoundsArea", "$id": "area"},
        {"$type": "TileBlockController", "_colorPrototype": {"$ref": "colors/Red.json"},
         "_renderers": [{"$ref": "#body"}], "_dropParent": {"$ref": "#dropPoint"}, "_drop": {"$ref": "#gem"}}],
      "children": [
        {"name": "Body", "components": [{"$type": "MeshRenderer", "$id": "body", "mesh": "Cube"}]},
        {"name": "DropPoint", "components": [{"$type": "Transform", "$id": "dropPoint"}], "children": [
          {"name": "Gem", "$id": "gem", "components": [{"$type": "Transform", "localPosition": [0.5, 0, 0.25]}]}]}]}})");
}

TEST_F(BoardItemContentTest, TheBakeWritesWhatTheEditorHooksDeriveAndIsCleanAfterwards)
{
    WriteStaleFixture(folder);
    // Kept as parsed JSON from before the bake, to show that a file with nothing to derive keeps
    // its content.
    const json looseBefore = ReadJson("colors/Loose.json");

    // Passing true makes the bake write its results into the folder, which the reads below depend
    // on.
    Engine::ContentBaker::Result baked = Engine::ContentBaker::Bake(folder.Path(), true);

    EXPECT_EQ(baked.errors, std::vector<std::string>{});
    // The three changed files are listed in path order. Loose.json and the materials are missing
    // from the list because nothing in them was stale.
    EXPECT_EQ(baked.staleFiles, (std::vector<std::string>{"block.json", "colors/Red.json", "spot.json"}));
    EXPECT_EQ(ReadJson("colors/Red.json")["_color"], json::parse("[1, 0, 0, 1]"));
    EXPECT_EQ(ReadJson("colors/Loose.json"), looseBefore);
    // Component 1 is the BoardSpot, since the fixture puts the BoundsArea first.
    const json spot = ReadJson("spot.json")["root"]["components"][1];
    // The reference can be written as "#area" because the fixture gave that component its own
    // "$id".
    EXPECT_EQ(spot["_bounds"], json::parse(R"({"$ref": "#area"})"));
    EXPECT_EQ(spot["_defaultProjectionMaterial"], json::parse(R"({"$ref": "materials/Plain.json"})"));
    const json block = ReadJson("block.json")["root"];
    EXPECT_EQ(block["components"][1]["_boundsArea"], json::parse(R"({"$ref": "#area"})"));
    EXPECT_EQ(block["children"][0]["components"][0]["sharedMaterial"], json::parse(R"({"$ref": "materials/Red.json"})"));
    // Child 1 is DropPoint and its child 0 is Gem, whose offset from the drop point has been reset
    // to zero.
    EXPECT_EQ(block["children"][1]["children"][0]["components"][0]["localPosition"], json::parse("[0, 0, 0]"));

    // Baking again must find nothing to change; a hook whose result differed from run to run would
    // show up here.
    EXPECT_TRUE(Engine::ContentBaker::Bake(folder.Path(), false).Clean());
}

TEST_F(BoardItemContentTest, ABakedBlockLoadsColouredWithItsAreaAndDrop)
{
    WriteStaleFixture(folder);
    // The bake fills in the area reference and the materials that the checks below read, so a bake
    // error ends the test at once.
    ASSERT_TRUE(Engine::ContentBaker::Bake(folder.Path(), true).errors.empty());
    Engine::AssetDatabase database(folder.Path());
    const Engine::Ref<Engine::SceneObject> original = database.Load<Engine::SceneObject>("block.json");

    Engine::SceneObject& copy = scene.Instantiate(*original);

    const auto* block = copy.GetComponent<TileBlockController>();
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(block->GetColor()->GetColor(), glm::vec4(1, 0, 0, 1));
    // Compared with the area on the copy, which is the one the bake linked to the controller.
    EXPECT_EQ(block->GetBounds(), copy.GetComponent<BoundsArea>()->GetBounds());
    Engine::Ref<Engine::Transform> drop;
    ASSERT_TRUE(block->TryGetDrop(drop));
    EXPECT_EQ(drop->GetParent()->GetObjectName(), "DropPoint");
    // Walking up from the drop ends at the copy's own transform, which proves that the reference
    // points into the instance and not back into the template.
    EXPECT_EQ(drop->GetParent()->GetSceneObject().GetTransform().GetParent(), &copy.GetTransform());
}

} // namespace
} // namespace Tarnwick::Game
