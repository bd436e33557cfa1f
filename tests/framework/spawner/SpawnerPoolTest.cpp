/*
 * Tests how pooled scene objects are spawned, returned and reused, mostly in a headless
 * application that loads a small level from a temporary folder. A spawner picks a pool by the
 * template's instance id, and the copy it hands out carries a recycler with its spawner and pool
 * id, by which a release or a deactivation leads it back. TestSpawnerSO records what reaches it in
 * released and refused, and the tests compare these with the pool's own counts. The last two tests
 * build spawners without an application.
 */
#include "framework/spawner/Spawner.h"
#include "framework/spawner/SpawnerPoolConfigSO.AutoRecycler.h"
#include "framework/spawner/SpawnerPoolConfigSO.h"

#include "engine/log/LogCapture.h"
#include "engine/platform/Application.h"
#include "engine/platform/HeadlessBackend.h"
#include "engine/reflection/MethodInfo.h"
#include "engine/reflection/TypeRegistry.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "framework/tools/ToolTypes.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace Tarnwick::Framework {
namespace {

using Engine::Ref;
using Engine::SceneObject;
using Recycler = SpawnerPoolConfigSO::AutoRecycler;

// A spawner with one pool per template (named by the template's instance id) and a default
// template; it records every release that reaches a pool.
class TestSpawnerSO final : public SpawnerPoolConfigSO {
public:
    Ref<SceneObject> Get(SceneObject& original) override { return PoolFor(original).Get(); }
    Ref<SceneObject> Get() override { return _template.IsNone() ? Ref<SceneObject>() : Get(*_template); }
    // An object that TryRecycle accepts arrives in the protected overload below and is logged in
    // released; one it turns down changes no pool and leaves only its name in refused.
    void Release(SceneObject& obj) override
    {
        if (!TryRecycle(obj)) {
            refused.push_back(obj.GetName());
        }
    }

    // Looks up without creating, unlike PoolFor, so nullptr means that no copy of this template
    // was ever asked for.
    ScenePool* FindPool(const SceneObject& original) const
    {
        const auto found = _pools.find(IdOf(original));
        return found == _pools.end() ? nullptr : found->second.get();
    }
    // Creates the pool on first use and dereferences _template, which therefore has to be set.
    ScenePool& DefaultPool() { return PoolFor(*_template); }

    static void Register(Engine::TypeRegistry& registry)
    {
        registry.RegisterObject<TestSpawnerSO, SpawnerPoolConfigSO>("TestSpawnerSO")
            .Field("_template", &TestSpawnerSO::_template);
    }

    Ref<SceneObject> _template;
    std::vector<int> released; // the pool ids of the releases, in order
    std::vector<std::string> refused;

protected:
    // The id is recorded before the lookup, so released also counts a release whose pool is
    // unknown or whose object is none.
    void Release(const Recyclable& recyclable) override
    {
        released.push_back(recyclable.PoolId.Value);
        const auto found = _pools.find(recyclable.PoolId.Value);
        if (found != _pools.end() && !recyclable.SceneObject.IsNone()) {
            found->second->Release(recyclable.SceneObject);
        }
    }

private:
    static int IdOf(const SceneObject& original) { return static_cast<int>(original.GetInstanceId()); }

    ScenePool& PoolFor(SceneObject& original)
    {
        // The reference is to the map's own slot: operator[] inserts a null pointer for a new id,
        // and the assignment below fills it. If CreatePool throws, the slot stays null and the
        // next call tries again.
        std::unique_ptr<ScenePool>& pool = _pools[IdOf(original)];
        if (!pool) {
            // The pool id equals the map key. Release relies on this, since it finds the pool from
            // the id alone.
            pool = CreatePool(original, PoolId(IdOf(original)));
        }
        return *pool;
    }

    std::map<int, std::unique_ptr<ScenePool>> _pools;
};

constexpr const char* CoinTemplate = R"({"$type": "Template", "root": {"name": "Coin",
    "children": [{"name": "Shine"}]}})";
constexpr const char* LevelScene = R"({"$type": "Scene", "objects": [
    {"name": "Spawner", "components": [{"$type": "Spawner", "_spawnerConfig": {"$ref": "spawners/Coins.json"}}]}]})";

// A running application with the level scene loaded: its Spawner component refers to the coin
// spawner asset, whose default template is the coin template.
class SpawnerPoolTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // Types must be registered before a fixture is constructed, because its constructor loads
        // JSON that names them in "$type".
        RegisterToolTypes();
        TestSpawnerSO::Register(Engine::TypeRegistry::Instance());
    }

    SpawnerPoolTest()
    {
        // The files must exist before LoadScene, which follows the references from the level to
        // the spawner asset and from there to the coin template.
        folder.Write("templates/Coin.json", CoinTemplate);
        folder.Write("spawners/Coins.json",
                     R"({"$type": "TestSpawnerSO", "_initialCollectionSize": 4, "_template": {"$ref": "templates/Coin.json"}})");
        folder.Write("scenes/Level.json", LevelScene);
        app.Scenes().LoadScene("Level");
        spawner = app.Scenes().GetActiveScene()->FindObject("Spawner")->GetComponent<Spawner>();
        config = app.Assets().Load<TestSpawnerSO>("spawners/Coins.json");
    }

    Engine::Scene& Level() { return *app.Scenes().GetActiveScene(); }
    // Gives 0 when nothing was spawned yet, as DefaultPool then makes an empty pool.
    std::size_t Waiting() { return config->DefaultPool().CountInactive(); }

    Engine::TemporaryFolder folder;
    Engine::HeadlessBackend backend;
    // Built from backend and folder, so it must be declared after them; members are destroyed in
    // reverse order, so both also outlive it.
    Engine::Application app{backend, folder.Path()};
    Spawner* spawner = nullptr;
    Ref<TestSpawnerSO> config;
};

TEST_F(SpawnerPoolTest, SpawnHandsOutActiveCopiesThatKnowTheirSpawnerAndPool)
{
    ASSERT_FALSE(config.IsNone());
    EXPECT_EQ(config->InitialCollectionSize(), 4);
    EXPECT_EQ(spawner->SpawnerConfig().Get(), config.Get());

    Ref<SceneObject> first = spawner->Spawn();
    Ref<SceneObject> second = spawner->Spawn();
    ASSERT_FALSE(first.IsNone());
    ASSERT_FALSE(second.IsNone());
    EXPECT_NE(first, second);
    for (const Ref<SceneObject>& coin : {first, second}) {
        EXPECT_EQ(coin->GetName(), "Coin");
        EXPECT_EQ(coin->GetScene(), &Level());
        EXPECT_TRUE(coin->IsActiveInHierarchy());
        EXPECT_EQ(coin->GetTransform().ChildCount(), 1u);
        const Recycler* recycler = coin->GetComponent<Recycler>();
        ASSERT_NE(recycler, nullptr);
        EXPECT_EQ(recycler->Spawner.Get(), config.Get());
        // The pool id is the template's instance id, the key under which TestSpawnerSO stores the
        // pool.
        EXPECT_EQ(recycler->PoolId.Value, static_cast<int>(config->_template->GetInstanceId()));
        EXPECT_FALSE(recycler->IsReleased());
    }
    // The template itself stays as it was: no recycler, not in a running scene.
    EXPECT_EQ(config->_template->GetComponent<Recycler>(), nullptr);
}

TEST_F(SpawnerPoolTest, AReleasedObjectIsDeactivatedAndHandedOutAgain)
{
    Ref<SceneObject> coin = spawner->Spawn();
    spawner->Release(*coin);
    EXPECT_FALSE(coin->IsActiveSelf());
    EXPECT_EQ(config->released.size(), 1u);
    EXPECT_EQ(Waiting(), 1u);

    Ref<SceneObject> again = spawner->Spawn();
    EXPECT_EQ(again, coin);
    EXPECT_TRUE(again->IsActiveInHierarchy());
    EXPECT_FALSE(again->GetComponent<Recycler>()->IsReleased());
    // Still one object in total: the second Spawn reused the waiting copy instead of making
    // another.
    EXPECT_EQ(config->DefaultPool().CountAll(), 1u);
}

// The pool's own deactivation disables the recycler: it must not release the object a second
// time, or the pool would hold it twice and hand the same object out to two users.
TEST_F(SpawnerPoolTest, ReleasingInCodeKeepsTheObjectInThePoolOnce)
{
    Ref<SceneObject> coin = spawner->Spawn();
    Ref<SceneObject> other = spawner->Spawn();
    config->Release(*coin);
    EXPECT_EQ(config->released.size(), 1u);
    EXPECT_EQ(Waiting(), 1u);

    // Only coin is waiting, so the first Spawn takes it and the second has to make a third copy,
    // as other was never returned.
    Ref<SceneObject> a = spawner->Spawn();
    Ref<SceneObject> b = spawner->Spawn();
    EXPECT_EQ(a, coin);
    EXPECT_NE(b, coin);
    EXPECT_NE(b, other);
}

TEST_F(SpawnerPoolTest, DeactivatingByHandReturnsTheObjectOnce)
{
    struct Case {
        const char* name;
        void (*deactivate)(SceneObject&);
    };
    const Case cases[] = {
        {"the object is deactivated", [](SceneObject& coin) { coin.SetActive(false); }},
        {"its recycler is disabled", [](SceneObject& coin) { coin.GetComponent<Recycler>()->SetEnabled(false); }},
    };
    const Ref<SceneObject> keptOut = spawner->Spawn(); // so that the pool has an object out
    for (const Case& c : cases) {
        config->released.clear();
        Ref<SceneObject> coin = spawner->Spawn();
        // Makes sure the recycler is enabled, so that disabling it in the second case is a real
        // change.
        coin->GetComponent<Recycler>()->SetEnabled(true);
        // Taken after Spawn, which may have used up a waiting object. In the second pass Spawn
        // takes back the coin of the first, so the count goes from 0 to 1 in both.
        const std::size_t waitingBefore = Waiting();

        c.deactivate(*coin);
        EXPECT_EQ(config->released.size(), 1u) << c.name;
        EXPECT_EQ(Waiting(), waitingBefore + 1) << c.name;
        EXPECT_TRUE(coin->GetComponent<Recycler>()->IsReleased()) << c.name;

        // A later release in code finds it in the pool already: refused, still there once.
        Engine::LogCapture capture;
        spawner->Release(*coin);
        EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error, "already in the pool")) << c.name;
        EXPECT_EQ(Waiting(), waitingBefore + 1) << c.name;
    }
}

TEST_F(SpawnerPoolTest, AParentDeactivationReturnsAChildObjectToo)
{
    SceneObject& holder = Level().CreateObject("Holder");
    Ref<SceneObject> coin = spawner->Spawn();
    // The coin's own active flag is not touched by the test; it becomes inactive only through its
    // parent, and that alone has to send it back.
    coin->GetTransform().SetParent(&holder.GetTransform());
    holder.SetActive(false);
    EXPECT_EQ(config->released.size(), 1u);
    EXPECT_EQ(Waiting(), 1u);
}

TEST_F(SpawnerPoolTest, DestroyedObjectsAreNotReturnedAndNeverHandedOutAgain)
{
    Ref<SceneObject> waiting = spawner->Spawn();
    Ref<SceneObject> out = spawner->Spawn();
    spawner->Release(*waiting);
    config->released.clear();

    // Loading the level again destroys every pooled object with the old scene.
    app.Scenes().LoadScene("Level");
    EXPECT_TRUE(waiting.IsNone());
    EXPECT_TRUE(out.IsNone());
    EXPECT_TRUE(config->released.empty()); // teardown is no deactivation

    // Goes through config because the spawner pointer was looked up in the scene that has just
    // been replaced. The pool still lives in the asset and must skip its destroyed waiting object
    // and make a new copy.
    Ref<SceneObject> fresh = config->Get();
    ASSERT_FALSE(fresh.IsNone());
    EXPECT_EQ(fresh->GetScene(), &Level());
    EXPECT_TRUE(fresh->IsActiveInHierarchy());
    EXPECT_EQ(Waiting(), 0u);
}

TEST_F(SpawnerPoolTest, DestroyingAnObjectThatIsOutReturnsNothing)
{
    Ref<SceneObject> coin = spawner->Spawn();
    Level().DestroyImmediate(*coin);
    EXPECT_TRUE(config->released.empty());
    EXPECT_EQ(Waiting(), 0u);
}

TEST_F(SpawnerPoolTest, EachTemplateHasItsOwnPool)
{
    // An ordinary scene object serves as the template here, so its pool is keyed by an id other
    // than the coin's.
    SceneObject& gem = Level().CreateObject("Gem");
    Ref<SceneObject> gemCopy = config->Get(gem);
    Ref<SceneObject> coin = config->Get();
    ASSERT_NE(config->FindPool(gem), nullptr);
    EXPECT_EQ(gemCopy->GetName(), "Gem");
    EXPECT_EQ(gemCopy->GetComponent<Recycler>()->PoolId.Value, static_cast<int>(gem.GetInstanceId()));

    config->Release(*gemCopy);
    EXPECT_EQ(config->FindPool(gem)->CountInactive(), 1u);
    // The released gem went to its own pool, so the coin pool has nothing waiting and the next
    // default Get makes another coin.
    EXPECT_EQ(Waiting(), 0u);
    EXPECT_NE(config->Get(), gemCopy);
}

TEST_F(SpawnerPoolTest, TryRecycleTakesOnlyObjectsOfItsOwnPools)
{
    SceneObject& stranger = Level().CreateObject("Stranger");
    config->Release(stranger);

    auto otherSpawner = std::make_shared<TestSpawnerSO>();
    // Both spawners share one template, so the foreign coin carries a pool id that config knows
    // too. Only the spawner stored in its recycler tells them apart, and config must refuse it on
    // that ground.
    otherSpawner->_template = config->_template;
    Ref<SceneObject> foreign = otherSpawner->Get();
    config->Release(*foreign);

    EXPECT_EQ(config->refused, (std::vector<std::string>{"Stranger", "Coin"}));
    EXPECT_TRUE(config->released.empty());
    EXPECT_TRUE(foreign->IsActiveSelf());
}

TEST_F(SpawnerPoolTest, ASpawnerWithoutConfigReportsIt)
{
    SceneObject& unset = Level().CreateObject("Unset");
    Spawner* lonely = unset.AddComponent<Spawner>();
    // The capture has to exist before the calls whose errors it is searched for.
    Engine::LogCapture capture;
    EXPECT_TRUE(lonely->Spawn().IsNone());
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error, "Spawner on \"Unset\" cannot spawn: _spawnerConfig is not set"));
    lonely->Release(unset);
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error, "cannot release: _spawnerConfig is not set"));
    EXPECT_TRUE(unset.IsActiveSelf());
}

TEST_F(SpawnerPoolTest, APoolWhoseTemplateIsDestroyedReportsItAndGivesNone)
{
    SceneObject& gem = Level().CreateObject("Gem");
    config->Get(gem);
    // Fetched while gem is alive, since FindPool needs the template to compute the key. The
    // pointer stays valid afterwards because the map owns the pool through a unique_ptr.
    SpawnerPoolConfigSO::ScenePool* pool = config->FindPool(gem);
    ASSERT_NE(pool, nullptr);
    Level().DestroyImmediate(gem);

    Engine::LogCapture capture;
    EXPECT_TRUE(pool->Get().IsNone());
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error, "the template is destroyed"));
    // The one object counted is the copy made before the template was destroyed.
    EXPECT_EQ(pool->CountAll(), 1u); // the failed copy is not counted
}

TEST_F(SpawnerPoolTest, TheSpawnerIsReachableFromSceneWiring)
{
    const Engine::TypeInfo* type = Engine::TypeRegistry::Instance().Find("Spawner");
    ASSERT_NE(type, nullptr);
    const Engine::MethodInfo* spawn = type->FindMethod("Spawn");
    const Engine::MethodInfo* release = type->FindMethod("Release");
    ASSERT_NE(spawn, nullptr);
    ASSERT_NE(release, nullptr);
    // Calls Spawn by name through reflection and gets the coin back as a plain Engine::Object,
    // which Release must accept again as its argument below.
    const Ref<Engine::Object> coin = spawn->Invoke(type->InstanceOf(*spawner)).GetObject();
    ASSERT_FALSE(coin.IsNone());
    release->Invoke(type->InstanceOf(*spawner), Engine::Value::Of(coin));
    EXPECT_EQ(Waiting(), 1u);
}

TEST(SpawnerPoolWithoutApplicationTest, CopiesGoToTheTemplatesSceneOrNowhere)
{
    RegisterToolTypes();
    auto spawner = std::make_shared<TestSpawnerSO>();

    Engine::Scene world("World", Engine::Scene::Mode::Running);
    spawner->_template = Ref<SceneObject>(&world.CreateObject("Coin"));
    Ref<SceneObject> copy = spawner->Get();
    ASSERT_FALSE(copy.IsNone());
    EXPECT_EQ(copy->GetScene(), &world);

    // With no application running, the template's own scene is the only place left for a copy. A
    // scene in Running mode takes it, as above, while one in Template mode does not, so Get gives
    // none and logs an error.
    Engine::Scene store("Store", Engine::Scene::Mode::Template);
    spawner->_template = Ref<SceneObject>(&store.CreateObject("Gem"));
    Engine::LogCapture capture;
    EXPECT_TRUE(spawner->Get().IsNone());
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error, "cannot copy \"Gem\": no scene runs to hold the copy"));
}

TEST(SpawnerPoolWithoutApplicationTest, ASpawnerNotOwnedByASharedPointerCannotMakePools)
{
    RegisterToolTypes();
    Engine::Scene world("World", Engine::Scene::Mode::Running);
    // A plain local object has no shared_ptr owner, which making a pool requires. The first Get
    // creates the pool and therefore throws, whereas the spawners above come from make_shared or
    // the asset loader.
    TestSpawnerSO unowned;
    unowned._template = Ref<SceneObject>(&world.CreateObject("Coin"));
    EXPECT_THROW(unowned.Get(), std::logic_error);
}

} // namespace
} // namespace Tarnwick::Framework
