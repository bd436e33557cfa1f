/*
 * Runs SceneManager on scene files written to a temporary folder and checks which scenes are
 * loaded, which one is active and what ran on the way. A component registered for the JSON as
 * "TestProbe" writes its awake and destroy moments to one shared log, and handlers on the
 * manager's two events write to the same log, so a single comparison covers the order of both.
 * Outside a BeginFrame and EndFrame pair a load is complete when LoadScene returns; inside one it
 * waits for EndFrame.
 */
#include "engine/scene/SceneManager.h"

#include "engine/EngineTypes.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/log/LogCapture.h"
#include "engine/reflection/TypeRegistry.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace Tarnwick::Engine {
namespace {

std::vector<std::string> g_log;

class Probe : public Component {
public:
    Ref<Probe> partner;

protected:
    void Awake() override { g_log.push_back("awake " + GetObjectName()); }
    void OnDestroy() override { g_log.push_back("destroy " + GetObjectName()); }
};

class SceneManagerTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        RegisterEngineTypes();
        // The strings here must match the "$type" and "partner" spelled in the scene files below.
        TypeRegistry::Instance().RegisterObject<Probe, Component>("TestProbe").Field("partner", &Probe::partner);
    }

    void SetUp() override
    {
        g_log.clear();
        // Two roots that refer to each other: loading must remap both references.
        folder.Write("scenes/Menu.json", R"({"$type": "Scene", "objects": [
            {"name": "A", "$id": "a", "components": [{"$type": "TestProbe", "partner": {"$ref": "#b"}}]},
            {"name": "B", "$id": "b", "components": [{"$type": "TestProbe", "partner": {"$ref": "#a"}}]}]})");
        folder.Write("scenes/Game.json", R"({"$type": "Scene", "objects": [
            {"name": "G", "components": [{"$type": "TestProbe"}]}]})");
        // The name is a number where a text is expected, which gives the fault at /objects/0/name.
        folder.Write("scenes/Broken.json", R"({"$type": "Scene", "objects": [{"name": 5}]})");
        manager.sceneLoaded.Add(Delegate<void(Scene&)>::FromCallable(
            [](Scene& scene) { g_log.push_back("loaded " + scene.GetName()); }));
        manager.sceneUnloaded.Add(Delegate<void(Scene&)>::FromCallable(
            [](Scene& scene) { g_log.push_back("unloaded " + scene.GetName()); }));
    }

    // Gives null when the scene has no object of that name, so a caller has one pointer to check.
    static Probe* ProbeOn(Scene& scene, const std::string& name)
    {
        SceneObject* object = scene.FindObject(name);
        return object == nullptr ? nullptr : object->GetComponent<Probe>();
    }

    TemporaryFolder folder;
    // Built from the folder's path and then handed to the manager, so these three members must
    // stay in this order.
    AssetDatabase assets{folder.Path()};
    SceneManager manager{assets};
};

TEST_F(SceneManagerTest, LoadsByNameRemappingReferencesBetweenRoots)
{
    manager.LoadScene("Menu");
    Scene* menu = manager.GetActiveScene();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->GetName(), "Menu");
    Probe* a = ProbeOn(*menu, "A");
    Probe* b = ProbeOn(*menu, "B");
    ASSERT_TRUE(a != nullptr && b != nullptr);
    EXPECT_EQ(a->partner.Get(), b);
    EXPECT_EQ(b->partner.Get(), a);
    // Both roots are awake before the loaded event fires.
    EXPECT_EQ(g_log, (std::vector<std::string>{"awake A", "awake B", "loaded Menu"}));
}

TEST_F(SceneManagerTest, SingleLoadUnloadsTheOthersButNotThePersistentScene)
{
    manager.PersistentScene().CreateObject("Keeper").AddComponent<Probe>();
    manager.LoadScene("Menu");
    // Held as a Ref because a plain pointer could not be asked, after the load, whether its target
    // is gone.
    Ref<Probe> oldA = ProbeOn(*manager.GetActiveScene(), "A");
    g_log.clear();

    manager.LoadScene("Game");
    EXPECT_TRUE(oldA.IsNone());
    EXPECT_EQ(manager.GetActiveScene()->GetName(), "Game");
    // The persistent scene counts too: it and Game make 2, and the additive Menu below makes 3.
    ASSERT_EQ(manager.Scenes().size(), 2u);
    EXPECT_NE(manager.PersistentScene().FindObject("Keeper"), nullptr);
    // The old scene is taken down in full before the new one wakes, and Keeper adds no destroy
    // line.
    EXPECT_EQ(g_log, (std::vector<std::string>{"destroy A", "destroy B", "unloaded Menu", "awake G", "loaded Game"}));

    manager.LoadScene("Menu", SceneManager::LoadMode::Additive);
    EXPECT_EQ(manager.Scenes().size(), 3u);
    EXPECT_EQ(manager.GetActiveScene()->GetName(), "Menu");
}

TEST_F(SceneManagerTest, ReloadMakesFreshObjects)
{
    manager.LoadScene("Menu");
    Ref<Probe> before = ProbeOn(*manager.GetActiveScene(), "A");
    manager.ReloadActiveScene();
    Probe* after = ProbeOn(*manager.GetActiveScene(), "A");
    // The old reference does not jump to the new object, although both are called A.
    EXPECT_TRUE(before.IsNone());
    ASSERT_NE(after, nullptr);
    EXPECT_EQ(after->partner.Get(), ProbeOn(*manager.GetActiveScene(), "B"));
}

TEST_F(SceneManagerTest, AFaultySceneLeavesTheRunningOneInPlace)
{
    manager.LoadScene("Menu");
    EXPECT_THROW(manager.LoadScene("Broken"), ContentError);
    EXPECT_EQ(manager.GetActiveScene()->GetName(), "Menu");
    EXPECT_NE(ProbeOn(*manager.GetActiveScene(), "A"), nullptr);

    LogCapture log;
    manager.BeginFrame();
    // Within a frame the call returns normally; the fault comes up in EndFrame, which logs it
    // instead of throwing.
    manager.LoadScene("Broken");
    manager.EndFrame();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "scenes/Broken.json: /objects/0/name"));
    EXPECT_EQ(manager.GetActiveScene()->GetName(), "Menu");
}

TEST_F(SceneManagerTest, ALoadAskedForDuringAFrameHappensAtItsEnd)
{
    manager.LoadScene("Menu");
    manager.BeginFrame();
    manager.LoadScene("Game");
    EXPECT_EQ(manager.GetActiveScene()->GetName(), "Menu");
    manager.EndFrame();
    EXPECT_EQ(manager.GetActiveScene()->GetName(), "Game");
}

} // namespace
} // namespace Tarnwick::Engine
