/*
 * Checks how copies of a template component are handed out, taken back and forgotten, first by a
 * pool for one template, then by one that serves several. The fixture keeps templates in a scene
 * of their own and loads an empty scene from a temporary folder, so the scene of a copy shows
 * where it was made. Comparing refs tells a reused instance from a fresh copy, and refusals are
 * read from the captured log.
 */
#include "engine/log/LogCapture.h"
#include "engine/log/LogLevel.h"
#include "engine/platform/Application.h"
#include "engine/platform/HeadlessBackend.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "game/GameTypes.h"
#include "game/ui/MultPool.h"
#include "game/ui/Pool.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace Tarnwick::Game::Testing {
namespace {

// Templates kept inactive in a template scene, copied into the running application's scene (an
// empty one loaded from content).
class PoolTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { RegisterGameTypes(); }

    // The scene file has to be on disk before it is loaded by name. The final assertion ends a
    // test early if loading failed, because Running() dereferences the active scene without a
    // check.
    void SetUp() override
    {
        std::filesystem::create_directories(folder.Path() / "scenes");
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before LoadScene reads the file.
        std::ofstream(folder.Path() / "scenes" / "Empty.json") << R"({"$type": "Scene", "objects": []})";
        app.Scenes().LoadScene("Empty");
        ASSERT_NE(app.Scenes().GetActiveScene(), nullptr);
    }

    // Makes an inactive object in the template scene and returns a ref to its Image, the component
    // type the pools are built on.
    Engine::Ref<Engine::Image> NewTemplate(const std::string& name)
    {
        Engine::SceneObject& object = templates.CreateObject(name);
        object.SetActive(false);
        return Engine::Ref<Engine::Image>(object.AddComponent<Engine::Image>());
    }

    Engine::Scene& Running() { return *app.Scenes().GetActiveScene(); }

    Engine::TemporaryFolder folder;
    Engine::HeadlessBackend backend;
    // Takes the backend and the folder's path, so both are declared above it; they are also
    // destroyed after it.
    Engine::Application app{backend, folder.Path()};
    Engine::Scene templates{"templates", Engine::Scene::Mode::Template};
    Engine::LogCapture errors;
};

TEST_F(PoolTest, GetCopiesTheTemplateActiveAndReleaseKeepsItForTheNextGet)
{
    Pool<Engine::Image> pool(NewTemplate("Spark"));

    const Engine::Ref<Engine::Image> first = pool.Get();
    ASSERT_FALSE(first.IsNone());
    EXPECT_EQ(first->GetScene(), &Running()) << "the template's scene runs nothing: the active one holds the copies";
    EXPECT_TRUE(first->GetSceneObject().IsActiveSelf());
    EXPECT_EQ(first->GetObjectName(), "Spark");

    EXPECT_TRUE(pool.Release(first));
    EXPECT_TRUE(first->GetSceneObject().IsActiveSelf()) << "releasing does nothing to the instance";
    // Switched off by hand because Release left it active; only then does the check after the next
    // Get show that Get switches it on.
    first->GetSceneObject().SetActive(false);
    const Engine::Ref<Engine::Image> second = pool.Get();

    EXPECT_EQ(second, first);
    EXPECT_TRUE(second->GetSceneObject().IsActiveSelf());
    // Still one, because the second Get reused the first copy.
    EXPECT_EQ(pool.CountAll(), 1u);
}

TEST_F(PoolTest, ASecondReleaseIsRefusedAndADestroyedInstanceIsNeverHandedOut)
{
    Pool<Engine::Image> pool(NewTemplate("Spark"));
    const Engine::Ref<Engine::Image> kept = pool.Get();
    const Engine::Ref<Engine::Image> doomed = pool.Get();
    ASSERT_TRUE(pool.Release(kept));

    EXPECT_FALSE(pool.Release(kept));
    EXPECT_TRUE(errors.Contains(Engine::LogLevel::Error, "already in the pool"));

    // Both instances are now in the pool, and the one returned last is destroyed there. Get has to
    // pass over it and give the one still alive.
    ASSERT_TRUE(pool.Release(doomed));
    Running().DestroyImmediate(doomed->GetSceneObject());
    EXPECT_EQ(pool.Get(), kept);
}

TEST_F(PoolTest, ANoneTemplateHandsOutNoneAndSaysSo)
{
    Pool<Engine::Image> pool({});

    EXPECT_TRUE(pool.Get().IsNone());
    EXPECT_TRUE(errors.Contains(Engine::LogLevel::Error, "template is none"));
}

TEST_F(PoolTest, MultPoolTakesEachTemplatesInstancesBackToItsOwnPool)
{
    const Engine::Ref<Engine::Image> spark = NewTemplate("Spark");
    const Engine::Ref<Engine::Image> star = NewTemplate("Star");
    MultPool<Engine::Image> pools;

    const Engine::Ref<Engine::Image> a = pools.Get(spark);
    const Engine::Ref<Engine::Image> b = pools.Get(star);
    EXPECT_EQ(a->GetObjectName(), "Spark");
    EXPECT_EQ(b->GetObjectName(), "Star");
    EXPECT_EQ(pools.PoolCount(), 2u);
    // Counts the instances that are out: two here, and zero once both are released, while each
    // template keeps its pool.
    EXPECT_EQ(pools.TrackedCount(), 2u);

    pools.Release(a);
    pools.Release(b);
    EXPECT_EQ(pools.TrackedCount(), 0u);
    EXPECT_EQ(pools.Get(star), b) << "a star from the star pool";
    EXPECT_EQ(pools.Get(spark), a);
}

TEST_F(PoolTest, MultPoolIgnoresInstancesItDidNotHandOut)
{
    const Engine::Ref<Engine::Image> spark = NewTemplate("Spark");
    MultPool<Engine::Image> pools;
    const Engine::Ref<Engine::Image> a = pools.Get(spark);
    pools.Release(a);
    // Built on the same template, so its copy differs from the others only in the pool that made
    // it.
    Pool<Engine::Image> elsewhere(spark);
    const Engine::Ref<Engine::Image> stranger = elsewhere.Get();

    // This instance went back already and is no longer tracked, so the call is dropped quietly. A
    // plain Pool logs an error for the same mistake, which is why the log is checked below.
    pools.Release(a);
    pools.Release(stranger);
    pools.Release({});

    EXPECT_FALSE(errors.Contains(Engine::LogLevel::Error, "already in the pool"));
    EXPECT_EQ(pools.Get(spark), a);
    // The Get above took the one idle instance and it is still out, so a stranger wrongly taken in
    // would turn up here.
    EXPECT_NE(pools.Get(spark), stranger);
}

TEST_F(PoolTest, MultPoolClearForgetsWithoutDestroying)
{
    const Engine::Ref<Engine::Image> spark = NewTemplate("Spark");
    MultPool<Engine::Image> pools;
    const Engine::Ref<Engine::Image> a = pools.Get(spark);
    pools.Release(a);

    pools.Clear();

    EXPECT_EQ(pools.PoolCount(), 0u);
    EXPECT_FALSE(a.IsNone());
    EXPECT_NE(pools.Get(spark), a) << "a fresh pool makes a fresh copy";
}

TEST_F(PoolTest, MultPoolGivesANoneTemplateNone)
{
    MultPool<Engine::Image> pools;

    EXPECT_TRUE(pools.Get({}).IsNone());
    EXPECT_EQ(pools.TrackedCount(), 0u);
}

} // namespace
} // namespace Tarnwick::Game::Testing
