/*
 * Checks an asset that points at a transform in a scene, and the component that keeps that pointer
 * up to date. A TransformTracker hands its object's transform to the TransformDataSO it refers to
 * and takes it back when it is destroyed, while subscribers of the asset hear of each change. The
 * fixture subscribes a counter, so the tests can tell a real change from a repeated one.
 */
#include "ValueStateTestSupport.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/callbacks/Delegate.h"
#include "engine/log/LogCapture.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "framework/valuestate/TransformDataSO.h"
#include "framework/valuestate/TransformTracker.h"
#include "framework/valuestate/ValueStateTypes.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace Tarnwick::Framework {
namespace {

class TransformDataTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { RegisterValueStateTypes(); }

    void SetUp() override
    {
        // Runs before each test, so every test starts with a new asset, no transform set and the
        // counter as its subscriber.
        data = MakeAsset<TransformDataSO>("Player");
        data->OnChangeTransform().Add(changed);
    }

    // A scene object with a tracker pointed at `data`, made active only once the tracker is set
    // up (as a loaded scene would be).
    Engine::SceneObject& Tracked(const char* name)
    {
        Engine::SceneObject& object = scene.CreateObject(name);
        // A component added to an active object starts at once and would find `_transformData`
        // still unset, the error that ATrackerWithoutDataReportsItAndCarriesOn provokes. Switching
        // the object off first leaves time to fill the field.
        object.SetActive(false);
        TransformTracker* tracker = object.AddComponent<TransformTracker>();
        SetField(*tracker, "_transformData", Engine::Ref<TransformDataSO>(data));
        object.SetActive(true);
        return object;
    }

    Engine::Scene scene{"Test", Engine::Scene::Mode::Running};
    std::shared_ptr<TransformDataSO> data;
    int changes = 0;
    // The callable captures the fixture, so it may be raised only while the fixture is alive.
    Engine::Delegate<void()> changed = Engine::Delegate<void()>::FromCallable([this] { ++changes; });
};

TEST_F(TransformDataTest, SettingAnotherTransformRaisesTheChangeAndTheSameOneDoesNot)
{
    Engine::SceneObject& object = scene.CreateObject("Hero");
    // Only a different transform counts: none to Hero is the first change, Hero to none the
    // second, and both repeats stay silent.
    data->SetTransform(&object.GetTransform());
    data->SetTransform(&object.GetTransform());
    EXPECT_EQ(changes, 1);
    data->SetTransform(nullptr);
    EXPECT_EQ(changes, 2);
    data->SetTransform(nullptr);
    EXPECT_EQ(changes, 2);
}

TEST_F(TransformDataTest, ReadsTheTrackedTransformAndRefusesToReadWithoutOne)
{
    // With no transform set there is no position to return, so reading throws instead of giving
    // back a default such as the origin.
    EXPECT_THROW(data->GetPosition(), std::logic_error);
    Engine::SceneObject& object = scene.CreateObject("Hero");
    object.GetTransform().SetPosition({1.0f, 2.0f, 3.0f});
    data->SetTransform(&object.GetTransform());
    EXPECT_EQ(data->GetPosition(), glm::vec3(1.0f, 2.0f, 3.0f));
    EXPECT_EQ(data->Forward(), object.GetTransform().Forward());
}

TEST_F(TransformDataTest, ATrackerRegistersItsTransformWhileItLives)
{
    Engine::SceneObject& hero = Tracked("Hero");
    EXPECT_EQ(data->GetTransform().Get(), &hero.GetTransform());
    EXPECT_EQ(changes, 1);

    // The tracker must withdraw its transform as it goes; otherwise the asset would keep referring
    // to a destroyed object. Subscribers see that as the second change.
    scene.DestroyImmediate(hero);
    EXPECT_TRUE(data->GetTransform().IsNone());
    EXPECT_EQ(changes, 2);
}

TEST_F(TransformDataTest, ATrackerGoingAwayLeavesTheTransformOfTheTrackerThatTookOver)
{
    Engine::SceneObject& first = Tracked("First");
    Engine::SceneObject& second = Tracked("Second");
    // The second tracker replaced the first one's transform when it became active. A tracker that
    // is destroyed may clear the asset only if its own transform is still the one set, or this
    // would wipe out the second's.
    scene.DestroyImmediate(first);
    EXPECT_EQ(data->GetTransform().Get(), &second.GetTransform());
}

TEST_F(TransformDataTest, ATrackerWithoutDataReportsItAndCarriesOn)
{
    Engine::LogCapture capture;
    Engine::SceneObject& object = scene.CreateObject("Loose");
    // The object is active, so the tracker starts during this call, and the error must name the
    // object. Destroying it afterwards checks that the cleanup also copes with the missing data.
    object.AddComponent<TransformTracker>();
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error, "TransformTracker on \"Loose\": _transformData is not set"));
    scene.DestroyImmediate(object);
}

TEST_F(TransformDataTest, DestroyingTheAssetDropsItsSubscribers)
{
    Engine::AssetDatabase database("unused");
    database.Add("Player.json", data);
    // The fixture still holds the asset, so its subscriber list can be inspected after the unload;
    // the one subscriber added in SetUp must be gone.
    database.UnloadAll();
    EXPECT_EQ(data->OnChangeTransform().Count(), 0u);
}

} // namespace
} // namespace Tarnwick::Framework
