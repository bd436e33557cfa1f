/*
 * Builds levels in a headless application from recipes and slice templates written as JSON. A
 * mounter recipe places its start, required and end slices in order, joining each to the edge of
 * the one before, while a random recipe picks one of its entries and hands the work to it. Levels
 * can come from CreateLevel in one call or from a mounter through repeated Next calls. The tests
 * read the result back from the active scene, so that scene has to be loaded before anything is
 * built. The last test covers the loader, which turns a listed name into a recipe from the
 * "Levels" folder.
 */
#include "engine/log/LogCapture.h"
#include "engine/platform/Application.h"
#include "engine/platform/HeadlessBackend.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/util/Random.h"
#include "framework/progress/ProgressTypes.h"
#include "framework/progress/recipes/DefaultLevelMounter.h"
#include "framework/progress/recipes/LevelLoaderServiceSO.h"
#include "framework/progress/recipes/LevelMounterSO.h"
#include "framework/progress/recipes/LevelSlice.h"
#include "framework/progress/recipes/RandomLevelRecipe.h"
#include "support/TemporaryFolder.h"

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace Tarnwick::Framework {
namespace {

// A slice template named `name` whose edge child sits at `edge` with the rotation `rotation`
// (x, y, z, w), both local.
std::string SliceTemplate(const std::string& name, const std::string& edge, const std::string& rotation = "[0, 0, 0, 1]")
{
    // "#edge" points at the child with "$id" "edge" in the same template, so the slice's reference
    // and the child have to keep matching names.
    return R"({"$type": "Template", "root": {"name": ")" + name +
           R"(", "components": [{"$type": "LevelSlice", "edge": {"$ref": "#edge"}}],
              "children": [{"name": "Edge", "$id": "edge", "components": [{"$type": "Transform", "localPosition": )" +
           edge + R"(, "localRotation": )" + rotation + "}]}]}}";
}

// Writes the JSON of a mounter recipe with a minimum level of 3. An empty list of required slices
// is allowed and gives just the start and the end.
std::string Recipe(const std::string& start, const std::vector<std::string>& requireds, const std::string& end)
{
    std::string list;
    for (const std::string& required : requireds) {
        // The word "null" becomes a JSON null instead of a reference, which makes an entry that is
        // not set. {"slices/Turn.json", "null"} therefore gives one reference object followed by
        // null, and the separator is left out before the first entry.
        list += (list.empty() ? "" : ", ") + (required == "null" ? required : R"({"$ref": ")" + required + R"("})");
    }
    return R"({"$type": "LevelMounterSO", "_minLevel": 3, "_startGround": {"$ref": ")" + start +
           R"("}, "_requireds": [)" + list + R"(], "_endGround": {"$ref": ")" + end + R"("}})";
}

// A running application over content with four slices: Start (edge 10 ahead), Turn (edge 5
// ahead, turned a quarter to the right), Straight (edge 10 ahead) and End (edge 2 ahead), the
// recipe "recipes/Road.json" placing Start, Turn, Straight, End, and a scene "Play" loaded.
class LevelRecipesTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { RegisterProgressTypes(); }

    void SetUp() override
    {
        folder.Write("slices/Start.json", SliceTemplate("Start", "[0, 0, 10]"));
        // 0.70710678 is both the sine and the cosine of 45 degrees, so this quaternion is a turn
        // of 90 degrees about y and takes +z to +x.
        folder.Write("slices/Turn.json", SliceTemplate("Turn", "[0, 0, 5]", "[0, 0.70710678, 0, 0.70710678]"));
        folder.Write("slices/Straight.json", SliceTemplate("Straight", "[0, 0, 10]"));
        folder.Write("slices/End.json", SliceTemplate("End", "[0, 0, 2]"));
        folder.Write("recipes/Road.json",
                     Recipe("slices/Start.json", {"slices/Turn.json", "slices/Straight.json"}, "slices/End.json"));
        folder.Write("scenes/Play.json", R"({"$type": "Scene", "objects": []})");
        // Levels are built in the active scene, so it is loaded here for the tests that build one.
        app.Scenes().LoadScene("scenes/Play.json");
    }

    // Dereferences the active scene without a check, so it may be called only while a scene is
    // loaded.
    Engine::Scene& Play() { return *app.Scenes().GetActiveScene(); }

    template <class T>
    Engine::Ref<T> Load(const std::string& path)
    {
        return app.Assets().Load<T>(path);
    }

    // The names of the objects under `parent`, in order.
    static std::vector<std::string> ChildNames(const Engine::Transform& parent)
    {
        std::vector<std::string> names;
        for (Engine::Transform* child : parent.Children()) {
            names.push_back(child->GetObjectName());
        }
        return names;
    }

    // The application is built from the folder and the backend, so both are declared before it.
    // Members are destroyed in reverse order, which keeps them alive until the application is
    // gone.
    Engine::TemporaryFolder folder;
    Engine::HeadlessBackend backend;
    Engine::Application app{backend, folder.Path()};
};

// Compares each component with a small tolerance, since the rounded quaternion and float
// arithmetic do not give exact positions.
void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, const std::string& what)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-4F) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4F) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-4F) << what;
}

// Checks the whole chain: the level object stands in the active scene, and its children follow the
// recipe's order.
TEST_F(LevelRecipesTest, BuildsEverySliceJoinedToThePreviousEdge)
{
    Engine::Ref<LevelMounterSO> recipe = Load<LevelMounterSO>("recipes/Road.json");
    EXPECT_EQ(recipe->MinLevel(), 3);

    Engine::Ref<ILevel> level = recipe->CreateLevel();

    ASSERT_FALSE(level.IsNone());
    Engine::SceneObject* root = level->LevelSceneObject().Get();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->GetName(), "Level");
    EXPECT_EQ(root->GetScene(), &Play());
    const Engine::Transform& parent = root->GetTransform();
    ASSERT_EQ(ChildNames(parent), (std::vector<std::string>{"Start", "Turn", "Straight", "End"}));

    // World positions traced slice by slice: Start is at the origin and its edge is 10 ahead, so
    // Turn is at z 10. Turn's edge is 5 further, so Straight is at z 15, but it now faces +x. Its
    // edge 10 ahead therefore moves End along x to (10, 0, 15).
    const std::vector<glm::vec3> positions{{0, 0, 0}, {0, 0, 10}, {0, 0, 15}, {10, 0, 15}};
    for (std::size_t i = 0; i < positions.size(); ++i) {
        ExpectNear(parent.GetChild(i)->GetPosition(), positions[i], ChildNames(parent)[i]);
    }
    // After the turn every slice faces +x.
    const glm::vec3 forward = parent.GetChild(3)->GetRotation() * glm::vec3(0, 0, 1);
    ExpectNear(forward, {1, 0, 0}, "the end's forward");
}

// Start sits unrotated at the origin, so its edge has the same coordinates in the world as in the
// template.
TEST_F(LevelRecipesTest, ASliceReportsItsEdgeAndWidth)
{
    Engine::Ref<LevelMounterSO> recipe = Load<LevelMounterSO>("recipes/Road.json");
    Engine::Ref<ILevel> level = recipe->CreateLevel();
    const auto* start = level->LevelSceneObject()->GetTransform().GetChild(0)->GetSceneObject().GetComponent<LevelSlice>();
    ASSERT_NE(start, nullptr);

    ExpectNear(start->Edge(), {0, 0, 10}, "edge");
    // The expected width is the 10 units from the slice's origin to its edge.
    EXPECT_NEAR(start->Witdh(), 10.0F, 1e-4F);
}

// A recipe that loads but cannot be built, with a part of the message its failure must contain.
struct FaultyRecipe {
    const char* name;
    std::string recipe;
    const char* message;
};

class FaultyRecipeTest : public LevelRecipesTest, public ::testing::WithParamInterface<FaultyRecipe> {};

TEST_P(FaultyRecipeTest, FailsClearlyAndLeavesNoHalfBuiltLevel)
{
    // This template is valid and has a slice component, but the edge reference is left out. The
    // other cases do not use it.
    folder.Write("slices/NoEdge.json",
                 R"({"$type": "Template", "root": {"name": "NoEdge", "components": [{"$type": "LevelSlice"}]}})");
    folder.Write("recipes/Faulty.json", GetParam().recipe);
    // Loading stays outside the try block: a faulty recipe is expected to load, and the failure
    // belongs to CreateLevel.
    Engine::Ref<LevelMounterSO> recipe = Load<LevelMounterSO>("recipes/Faulty.json");

    try {
        recipe->CreateLevel();
        ADD_FAILURE() << "a faulty recipe built a level";
    } catch (const std::logic_error& error) {
        EXPECT_NE(std::string(error.what()).find(GetParam().message), std::string::npos) << error.what();
    }
    // A failed build has to take away what it had already made, so neither the level object nor
    // the first slice may be left in the scene.
    EXPECT_EQ(Play().FindObject("Level"), nullptr);
    EXPECT_EQ(Play().FindObject("Start"), nullptr);
}

// The index in the message counts from zero among the required slices: Turn is 0 and the null
// after it is 1. The start ground is not part of that count.
INSTANTIATE_TEST_SUITE_P(
    Recipes, FaultyRecipeTest,
    ::testing::Values(
        FaultyRecipe{"RequiredSliceNotSet", Recipe("slices/Start.json", {"slices/Turn.json", "null"}, "slices/End.json"),
                     "required slice 1 is not set"},
        FaultyRecipe{"EndGroundNotSet", R"({"$type": "LevelMounterSO", "_startGround": {"$ref": "slices/Start.json"}})",
                     "the end ground is not set"},
        FaultyRecipe{"SliceWithoutEdge", Recipe("slices/Start.json", {"slices/NoEdge.json"}, "slices/End.json"),
                     "edge is not set"}),
    [](const ::testing::TestParamInfo<FaultyRecipe>& info) { return info.param.name; });

// The recipe is loaded while the scene still exists. Once the scene is unloaded the asset can
// still be used, but CreateLevel has no place for the level and throws.
TEST_F(LevelRecipesTest, WithoutARunningSceneThereIsNowhereToBuild)
{
    auto recipe = Load<LevelMounterSO>("recipes/Road.json");
    app.Scenes().UnloadScene(Play());
    EXPECT_THROW(recipe->CreateLevel(), std::logic_error);
}

// The minimum level is the random recipe's own 8, not the 3 of the recipe it picks.
TEST_F(LevelRecipesTest, RandomRecipeMountsThePickedSlicesUnderTheParent)
{
    folder.Write("recipes/Short.json", Recipe("slices/Straight.json", {}, "slices/End.json"));
    folder.Write("recipes/Random.json",
                 R"({"$type": "RandomLevelRecipe", "_minLevel": 8, "_levelRecipes": [{"$ref": "recipes/Short.json"}]})");
    Engine::Ref<RandomLevelRecipe> random = Load<RandomLevelRecipe>("recipes/Random.json");
    EXPECT_EQ(random->MinLevel(), 8);

    Engine::Transform& parent = Play().CreateObject("Parent").GetTransform();
    // The mounter builds straight under the given parent, one slice for each successful step.
    // Short.json has a start and an end, so two calls return true and the third returns false.
    const std::unique_ptr<ILevelMounter> mounter = random->GetLevelMounter(parent);
    EXPECT_TRUE(mounter->Next());
    EXPECT_TRUE(mounter->Next());
    EXPECT_FALSE(mounter->Next());
    EXPECT_EQ(ChildNames(parent), (std::vector<std::string>{"Straight", "End"}));

    // CreateLevel needs no parent: it gives a level with an object of its own, holding the same
    // two slices.
    Engine::Ref<ILevel> level = random->CreateLevel();
    EXPECT_EQ(ChildNames(level->LevelSceneObject()->GetTransform()), (std::vector<std::string>{"Straight", "End"}));
}

// The start slice is named after its recipe, so the first child tells which entry was picked.
TEST_F(LevelRecipesTest, RandomRecipePicksEveryEntry)
{
    for (const char* name : {"A", "B", "C"}) {
        folder.Write(std::string("slices/") + name + ".json", SliceTemplate(name, "[0, 0, 1]"));
        folder.Write(std::string("recipes/") + name + ".json",
                     Recipe(std::string("slices/") + name + ".json", {}, "slices/End.json"));
    }
    folder.Write("recipes/Random.json", R"({"$type": "RandomLevelRecipe", "_levelRecipes": [
        {"$ref": "recipes/A.json"}, {"$ref": "recipes/B.json"}, {"$ref": "recipes/C.json"}]})");
    Engine::Ref<RandomLevelRecipe> random = Load<RandomLevelRecipe>("recipes/Random.json");
    // The fixed seed makes the sequence of picks repeatable. With even picks among three entries,
    // 60 rounds would miss one of them with a chance of about one in ten billion.
    Engine::Random::InitState(7);

    std::set<std::string> picked;
    for (int i = 0; i < 60; ++i) {
        // A new parent for each round, so that child 0 is this round's pick and not one left from
        // an earlier round.
        Engine::Transform& parent = Play().CreateObject("Parent").GetTransform();
        // One step is enough, as it places the start slice. The mounter is a temporary and is gone
        // after this statement, while the slice stays under the parent.
        random->GetLevelMounter(parent)->Next();
        picked.insert(ChildNames(parent).at(0));
    }
    EXPECT_EQ(picked, (std::set<std::string>{"A", "B", "C"}));
}

// A random recipe that loads but has nothing it can build, with a part of the expected message.
struct FaultyRandom {
    const char* name;
    const char* recipe;
    const char* message;
};

class FaultyRandomTest : public LevelRecipesTest, public ::testing::WithParamInterface<FaultyRandom> {};

TEST_P(FaultyRandomTest, FailsNamingTheRecipe)
{
    folder.Write("recipes/Random.json", GetParam().recipe);
    Engine::Ref<RandomLevelRecipe> random = Load<RandomLevelRecipe>("recipes/Random.json");
    Engine::Transform& parent = Play().CreateObject("Parent").GetTransform();

    // The second attempt shows that a failure leaves nothing behind that changes the next answer:
    // the same recipe has to fail again with the same text.
    for (int attempt = 0; attempt < 2; ++attempt) {
        try {
            random->CreateLevel();
            ADD_FAILURE() << "a faulty random recipe built a level";
        } catch (const std::logic_error& error) {
            EXPECT_NE(std::string(error.what()).find("recipes/Random.json"), std::string::npos) << error.what();
            EXPECT_NE(std::string(error.what()).find(GetParam().message), std::string::npos) << error.what();
        }
        // The error comes from asking for the mounter, before any step is taken.
        EXPECT_THROW(random->GetLevelMounter(parent), std::logic_error);
    }
}

// The entry index in the message counts from zero. In PicksItself the recipe refers to its own
// path: loading copes with that circle, and the error appears when a recipe is picked.
INSTANTIATE_TEST_SUITE_P(
    Recipes, FaultyRandomTest,
    ::testing::Values(
        FaultyRandom{"NothingToPick", R"({"$type": "RandomLevelRecipe"})", "nothing to pick"},
        FaultyRandom{"EntryNotSet", R"({"$type": "RandomLevelRecipe", "_levelRecipes": [null]})",
                     "_levelRecipes[0] is not set"},
        FaultyRandom{"PicksItself", R"({"$type": "RandomLevelRecipe", "_levelRecipes": [{"$ref": "recipes/Random.json"}]})",
                     "lead back to it"}),
    [](const ::testing::TestParamInfo<FaultyRandom>& info) { return info.param.name; });

// Here one step is a whole level and not a slice, and a further step builds another, so two calls
// leave two objects named "Level" at the root of the scene.
TEST_F(LevelRecipesTest, DefaultMounterBuildsAWholeLevelEachStep)
{
    DefaultLevelMounter mounter(Engine::Ref<ILevelRecipe>(Load<LevelMounterSO>("recipes/Road.json")));

    EXPECT_TRUE(mounter.Next());
    EXPECT_TRUE(mounter.Next());

    int levels = 0;
    for (Engine::SceneObject* object : Play().RootObjects()) {
        levels += object->GetName() == "Level" ? 1 : 0;
    }
    EXPECT_EQ(levels, 2);
    // A mounter without a recipe ends in a logic_error. Construction and step share this
    // statement, so either may be the one that throws.
    EXPECT_THROW(DefaultLevelMounter(nullptr).Next(), std::logic_error);
}

TEST_F(LevelRecipesTest, LoaderLoadsTheSetsRecipeFromItsFolder)
{
    // The loader takes a name without folder or extension, so "Road" stands for
    // "Levels/Road.json".
    folder.Write("Levels/Road.json", Recipe("slices/Start.json", {}, "slices/End.json"));
    folder.Write("Levels/Settings.json", R"({"$type": "LevelServiceSO"})");
    folder.Write("loaders/Levels.json", R"({"$type": "Framework.LevelLoaderServiceSO", "_levels": [
        {"name": "Road", "minLevel": 1}, {"name": "Missing", "minLevel": 5}]})");
    Engine::Ref<LevelLoaderServiceSO> loader = Load<LevelLoaderServiceSO>("loaders/Levels.json");

    // The list comes straight from the asset: "Missing" is in it although there is no such file,
    // and the lack shows only on loading.
    ASSERT_EQ(loader->GetLevelsRecipes().size(), 2U);
    EXPECT_EQ(loader->GetLevelsRecipes()[1], (LevelRecipeSet{"Missing", 5}));
    const Engine::Ref<LevelRecipeBase> road = loader->Load(loader->GetLevelsRecipes()[0]);
    // Equal references mean that the loader returns the asset already known under that path, not a
    // second copy.
    EXPECT_EQ(road, Engine::Ref<LevelRecipeBase>(Load<LevelMounterSO>("Levels/Road.json")));

    // Four names that give no recipe: one without a file, one whose file holds an asset of another
    // type, one that leads out of the folder, and an absolute path. Each gives an empty reference
    // and an error log instead of an exception.
    for (const char* name : {"Missing", "Settings", "../Road", "/etc/passwd"}) {
        // A new capture for each name, so an error logged for an earlier one cannot satisfy the
        // check.
        Engine::LogCapture log;
        EXPECT_TRUE(loader->Load(LevelRecipeSet{name, 1}).IsNone()) << name;
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, std::string("\"") + name + "\"")) << name;
    }
}

} // namespace
} // namespace Tarnwick::Framework
