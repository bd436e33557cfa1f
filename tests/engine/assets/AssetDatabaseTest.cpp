/*
 * Tests how JSON files in a temporary folder become linked objects, and which moments those
 * objects receive. Two types registered for the tests, an asset and a component, carry the
 * references to be resolved; the asset notes its moments in a global list that the fixture clears
 * before each test. A fixture test writes its files first, loads them through the fixture's
 * database or Resources, then checks the objects, the list or the fault. Path normalisation is
 * tested apart from the database at the end.
 */
#include "engine/assets/AssetDatabase.h"

#include "engine/EngineTypes.h"
#include "engine/assets/AssetObject.h"
#include "engine/assets/ContentPath.h"
#include "engine/assets/Resources.h"
#include "engine/log/LogCapture.h"
#include "engine/reflection/TypeRegistry.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <vector>

namespace Tarnwick::Engine {
namespace {

std::vector<std::string> g_moments;

// Records its moments by name, so a test can check their order across several assets as well as
// their number.
class Recipe : public AssetObject {
public:
    int count = 0;
    std::string label;
    Ref<Recipe> next;
    Ref<SceneObject> prefab;

protected:
    void OnLoaded() override { g_moments.push_back("loaded " + GetName()); }
    void OnUnloaded() override { g_moments.push_back("unloaded " + GetName()); }
    void OnDestroyed() override { g_moments.push_back("destroyed " + GetName()); }
};

// Its references cover what a copy must tell apart: target and peer can point inside the template,
// recipe points at an asset outside it.
class Marker : public Component {
public:
    int value = 0;
    Ref<Transform> target;
    Ref<Marker> peer;
    Ref<Recipe> recipe;
};

class ContentTest : public ::testing::Test {
protected:
    // GoogleTest runs this once per suite, and ContentFaultTest inherits it, so in a full run the
    // same types are registered twice in one process.
    static void SetUpTestSuite()
    {
        RegisterEngineTypes();
        TypeRegistry& registry = TypeRegistry::Instance();
        registry.RegisterObject<Recipe, AssetObject>("TestRecipe")
            .Field("count", &Recipe::count)
            .Field("label", &Recipe::label)
            .Field("next", &Recipe::next)
            .Field("prefab", &Recipe::prefab);
        registry.RegisterObject<Marker, Component>("TestMarker")
            .Field("value", &Marker::value)
            .Field("target", &Marker::target)
            .Field("peer", &Marker::peer)
            .Field("recipe", &Marker::recipe);
    }
    void SetUp() override { g_moments.clear(); }

    // Must stay above the database, whose initialiser takes this folder's path. Members are
    // destroyed in reverse, so the database also goes before its folder.
    TemporaryFolder folder;
    AssetDatabase database{folder.Path()};
};

TEST_F(ContentTest, LoadsAnAssetWithReferencesInACycleAndCallsOnLoadedOnce)
{
    folder.Write("a.json", R"({"$type": "TestRecipe", "count": 3, "label": "first", "next": {"$ref": "sub/b.json"}})");
    // Closes the cycle: a refers to b and b back to a, so b has to be linked to an a that is not
    // fully loaded yet.
    folder.Write("sub/b.json", R"({"$type": "TestRecipe", "count": 4, "next": {"$ref": "a.json"}})");

    Ref<Recipe> a = database.Load<Recipe>("a.json");
    ASSERT_FALSE(a.IsNone());
    EXPECT_EQ(a->count, 3);
    EXPECT_EQ(a->label, "first");
    // The name is the file name without its extension, while the asset path keeps it.
    EXPECT_EQ(a->GetName(), "a");
    EXPECT_EQ(a->GetAssetPath(), "a.json");
    ASSERT_FALSE(a->next.IsNone());
    EXPECT_EQ(a->next->count, 4);
    EXPECT_EQ(a->next->next.Get(), a.Get());
    // Dependencies are loaded first; loading again returns the kept object and calls nothing.
    EXPECT_EQ(g_moments, (std::vector<std::string>{"loaded b", "loaded a"}));
    // "./a" normalises to "a.json", so another spelling of the path finds the same object.
    EXPECT_EQ(database.Load<Recipe>("./a").Get(), a.Get());
    EXPECT_EQ(g_moments.size(), 2u);
}

TEST_F(ContentTest, UnloadRunsTheMomentsAndReferencesReadAsNone)
{
    folder.Write("a.json", R"({"$type": "TestRecipe"})");
    Ref<Recipe> a = database.Load<Recipe>("a.json");
    // The Ref held by the test does not keep the asset alive; unloading destroys it and the Ref
    // then reads as none.
    database.Unload("a.json");
    EXPECT_TRUE(a.IsNone());
    EXPECT_FALSE(database.IsLoaded("a.json"));
    EXPECT_EQ(g_moments, (std::vector<std::string>{"loaded a", "unloaded a", "destroyed a"}));
}

// References run both ways between root and child: "#child" and "#childMarker" stand in the text
// before the objects they name, so ids can be resolved only once the whole tree is known.
// "recipe.json" leads out of the template.
constexpr const char* TileTemplate = R"({
  "$type": "Template",
  "root": {
    "name": "Tile", "$id": "root",
    "components": [
      {"$type": "Transform", "localPosition": [1, 2, 3]},
      {"$type": "TestMarker", "$id": "m", "value": 7, "target": {"$ref": "#child"}, "peer": {"$ref": "#childMarker"},
       "recipe": {"$ref": "recipe.json"}}
    ],
    "children": [
      {"name": "Block", "$id": "child", "active": false,
       "components": [{"$type": "TestMarker", "$id": "childMarker", "peer": {"$ref": "#m"}}]}
    ]
  }
})";

TEST_F(ContentTest, InstantiatedTemplateRemapsInsideReferencesAndKeepsAssetOnes)
{
    // The recipe refers to the tile and the tile back to the recipe, so this load also crosses a
    // cycle between an asset and a template.
    folder.Write("recipe.json", R"({"$type": "TestRecipe", "prefab": {"$ref": "tile.json"}})");
    folder.Write("tile.json", TileTemplate);
    Ref<Recipe> recipe = database.Load<Recipe>("recipe.json");
    ASSERT_FALSE(recipe->prefab.IsNone());
    const SceneObject& original = *recipe->prefab;
    EXPECT_EQ(original.GetName(), "Tile");
    EXPECT_EQ(original.GetTransform().GetLocalPosition(), glm::vec3(1, 2, 3));

    Scene scene("Game", Scene::Mode::Running);
    SceneObject& copy = scene.Instantiate(original);
    auto* marker = copy.GetComponent<Marker>();
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->value, 7);
    ASSERT_EQ(copy.GetTransform().Children().size(), 1u);
    SceneObject& block = copy.GetTransform().Children()[0]->GetSceneObject();
    EXPECT_FALSE(block.IsActiveSelf());
    // A reference to an object where a Transform is expected takes the object's Transform.
    EXPECT_EQ(marker->target.Get(), &block.GetTransform());
    // Both directions of the pair must stay within the copy; a reference left on the original
    // template would fail here, as its markers are different objects.
    EXPECT_EQ(marker->peer.Get(), block.GetComponent<Marker>());
    EXPECT_EQ(block.GetComponent<Marker>()->peer.Get(), marker);
    // The recipe lies outside the template, so the copy shares it rather than getting one of its
    // own.
    EXPECT_EQ(marker->recipe.Get(), recipe.Get());
}

TEST_F(ContentTest, ReferencesObjectsInsideAnotherTemplateByPathAndId)
{
    folder.Write("recipe.json", R"({"$type": "TestRecipe"})");
    folder.Write("tile.json", TileTemplate);
    folder.Write("board.json", R"({"$type": "Template", "root": {"name": "Board",
        "components": [{"$type": "TestMarker", "peer": {"$ref": "tile.json#childMarker"}}]}})");
    Ref<SceneObject> board = database.Load<SceneObject>("board.json");
    Ref<SceneObject> tile = database.Load<SceneObject>("tile.json");
    // Taken from the tile template itself: the board's reference must lead to this very object,
    // not to a copy of it.
    Marker* expected = tile->GetTransform().Children()[0]->GetSceneObject().GetComponent<Marker>();
    EXPECT_EQ(board->GetComponent<Marker>()->peer.Get(), expected);
    // An address depends on the file it is written from. The child marker needs path and id from
    // board.json but only the id from tile.json, and the template's root goes by the path alone
    // although it has an id.
    EXPECT_EQ(database.AddressOf(*expected, "board.json"), std::optional<std::string>("tile.json#childMarker"));
    EXPECT_EQ(database.AddressOf(*expected, "tile.json"), std::optional<std::string>("#childMarker"));
    EXPECT_EQ(database.AddressOf(*tile, "board.json"), std::optional<std::string>("tile.json"));
}

// One load that must fail and the error it must give. The faulty file need not be the one loaded,
// and the message is only a part of the expected text.
struct ContentFault {
    // Becomes part of the test's name, so it must be unique and hold only letters, digits or
    // underscores.
    const char* name;
    std::vector<std::pair<std::string, std::string>> files; // the first is loaded
    std::string faultyFile;
    std::string jsonPath;
    std::string message;
};

class ContentFaultTest : public ContentTest, public ::testing::WithParamInterface<ContentFault> {};

TEST_P(ContentFaultTest, FailsTheWholeLoadNamingFileAndPath)
{
    const ContentFault& fault = GetParam();
    for (const auto& [path, text] : fault.files) {
        folder.Write(path, text);
    }
    try {
        database.LoadFile(fault.files.front().first);
        // FAIL returns from the test body, so the checks after the catch run only when a
        // ContentError was thrown.
        FAIL() << "the load succeeded";
    } catch (const ContentError& error) {
        EXPECT_EQ(error.File(), fault.faultyFile);
        EXPECT_EQ(error.JsonPath(), fault.jsonPath);
        EXPECT_NE(error.Message().find(fault.message), std::string::npos) << error.what();
    }
    // Nothing is half-loaded, and nothing of the failed load receives a moment.
    for (const auto& [path, text] : fault.files) {
        // This takes in files that are valid themselves, such as t.json in ReferenceOfWrongType:
        // they must not stay loaded when the file that refers to them fails.
        EXPECT_FALSE(database.IsLoaded(path)) << path;
    }
    EXPECT_TRUE(g_moments.empty());
}

// Valid in itself; the fault is in the file it refers to, so the error must name bad.json and a
// path inside it, not "/next" in a.json.
const char* const GoodNext = R"({"$type": "TestRecipe", "next": {"$ref": "bad.json"}})";

INSTANTIATE_TEST_SUITE_P(
    Faults, ContentFaultTest,
    ::testing::Values(
        ContentFault{"MalformedJson", {{"a.json", "{\"$type\": \"TestRecipe\",\n \"count\": }"}}, "a.json", "/count",
                     "malformed JSON at line 2"},
        ContentFault{"MissingType", {{"a.json", R"({"count": 1})"}}, "a.json", "/$type", "\"$type\""},
        ContentFault{"UnknownType", {{"a.json", R"({"$type": "NoSuchThing"})"}}, "a.json", "/$type",
                     "unknown type \"NoSuchThing\""},
        ContentFault{"NotAnAsset", {{"a.json", R"({"$type": "TestMarker"})"}}, "a.json", "/$type",
                     "not an asset type"},
        ContentFault{"UnknownField", {{"a.json", R"({"$type": "TestRecipe", "cuont": 1})"}}, "a.json", "/cuont",
                     "unknown field \"cuont\" of TestRecipe"},
        ContentFault{"WrongKind", {{"a.json", R"({"$type": "TestRecipe", "count": "three"})"}}, "a.json", "/count",
                     "string"},
        ContentFault{"MissingFile", {{"a.json", R"({"$type": "TestRecipe", "next": {"$ref": "gone.json"}})"}},
                     "a.json", "/next", "no content file \"gone.json\""},
        ContentFault{"PathLeavesContent", {{"a.json", R"({"$type": "TestRecipe", "next": {"$ref": "../x.json"}})"}},
                     "a.json", "/next", "may not leave the content folder"},
        ContentFault{"ReferenceOfWrongType",
                     {{"a.json", R"({"$type": "TestRecipe", "next": {"$ref": "t.json"}})"},
                      {"t.json", R"({"$type": "Template", "root": {"name": "T"}})"}},
                     "a.json", "/next", "not a TestRecipe"},
        ContentFault{"MissingLocalId",
                     {{"t.json", R"({"$type": "Template", "root": {"name": "T",
                         "components": [{"$type": "TestMarker", "peer": {"$ref": "#nope"}}]}})"}},
                     "t.json", "/root/components/0/peer", "no object with the local id \"nope\""},
        ContentFault{"DuplicateLocalId",
                     {{"t.json", R"({"$type": "Template", "root": {"name": "T", "$id": 1,
                         "children": [{"name": "U", "$id": "1"}]}})"}},
                     "t.json", "/root/children/0/$id", "used twice"},
        ContentFault{"UnknownObjectMember", {{"t.json", R"({"$type": "Template", "root": {"nmae": "T"}})"}}, "t.json",
                     "/root/nmae", "unknown member \"nmae\""},
        ContentFault{"FaultInAReferencedFile", {{"a.json", GoodNext}, {"bad.json", R"({"$type": "TestRecipe", "count": 1.5})"}},
                     "bad.json", "/count", "whole number"}),
    [](const ::testing::TestParamInfo<ContentFault>& info) { return std::string(info.param.name); });

TEST_F(ContentTest, ASceneFileIsNotAnObject)
{
    folder.Write("level.json", R"({"$type": "Scene", "objects": [{"name": "A"}, {"name": "B"}]})");
    EXPECT_THROW(database.LoadObject("level.json"), ContentError);
    // The refusal above concerns only asking for a single object: the same file loads as a whole
    // and keeps both its root objects.
    const ContentFile& file = database.LoadFile("level.json");
    EXPECT_EQ(file.kind, ContentFile::Kind::Scene);
    EXPECT_EQ(file.objects->RootObjects().size(), 2u);
}

TEST_F(ContentTest, ResourcesGiveNoneForMissingAndFaultyFilesAndLogTheFault)
{
    // Resources::Load takes no database, so the fixture's has to be made the current one first.
    AssetDatabase::SetCurrent(&database);
    folder.Write("Levels/Set1.json", R"({"$type": "TestRecipe", "count": 2})");
    folder.Write("Levels/Broken.json", R"({"$type": "TestRecipe", "count": [})");
    LogCapture log;
    EXPECT_EQ(Resources::Load<Recipe>("Levels/Set1")->count, 2);
    EXPECT_TRUE(Resources::Load<Recipe>("Levels/Missing").IsNone());
    // Checked before the broken file is asked for: a missing file gives none without a log entry,
    // while a faulty one gives none and logs an error.
    EXPECT_TRUE(log.Entries().empty());
    EXPECT_TRUE(Resources::Load<Recipe>("Levels/Broken").IsNone());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Levels/Broken.json"));
    // The database is destroyed with the fixture, so the current pointer must not be left on it
    // for later tests.
    AssetDatabase::SetCurrent(nullptr);
}

TEST(ContentPathTest, NormalisesAndRefusesPathsLeavingTheFolder)
{
    struct Case {
        const char* path;
        const char* canonical; // empty: refused
    };
    // "a/../../b.json" goes one folder down and two up, so it ends above the content folder and is
    // refused. "Levels/Set1" gains the extension it lacks, and "./" has no file name left.
    const Case cases[] = {
        {"a.json", "a.json"},       {"./a//b.json", "a/b.json"}, {"Levels/Set1", "Levels/Set1.json"},
        {"../a.json", ""},          {"a/../../b.json", ""},      {"/etc/passwd", ""},
        {"C:/x.json", ""},          {"a\\b.json", ""},           {"", ""},
        {"./", ""},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_EQ(ContentPath::Normalise(c.path, error), c.canonical) << c.path;
        // Result and error must agree: an accepted path leaves the error empty, a refused one
        // fills it.
        EXPECT_EQ(error.empty(), std::string(c.canonical).size() > 0) << c.path;
    }
}

} // namespace
} // namespace Tarnwick::Engine
