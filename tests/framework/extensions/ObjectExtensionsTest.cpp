/*
 * Checks the helpers that treat missing objects gracefully, and the component search that starts
 * at an object and goes on to its descendants. An engine object destroyed by its scene has to
 * count as absent even while a Ref or shared pointer still refers to it, whereas an ordinary type
 * is judged by its pointer alone. The fixture registers the component type used in the searches
 * and gives each test a scene of its own.
 */
#include "framework/extensions/ObjectExtensions.h"
#include "framework/extensions/SceneObjectExtensions.h"

#include "engine/EngineTypes.h"
#include "engine/reflection/TypeRegistry.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace Tarnwick::Framework {
namespace {

class Marker : public Engine::Component {};

// This type does not derive from Engine::Object, so it has no destroyed state and the helpers can
// only ask whether the pointer is null.
struct PlainItem {
    int value = 0;
};

class ObjectExtensionsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The engine's own types are registered first because Marker is then registered with
        // Engine::Component as its base.
        Engine::RegisterEngineTypes();
        Engine::TypeRegistry::Instance().RegisterObject<Marker, Engine::Component>("TestMarker");
    }

    Engine::Scene scene{"extensions", Engine::Scene::Mode::Running};
};

TEST_F(ObjectExtensionsTest, SafeNullTreatsDestroyedEngineObjectsAsAbsent)
{
    Engine::SceneObject& live = scene.CreateObject("live");
    Engine::SceneObject& doomed = scene.CreateObject("doomed");
    // The shared pointers are taken before the destruction and keep the memory alive after it, so
    // the checks below deal with an object that is destroyed but still allocated.
    const std::shared_ptr<Engine::Object> liveShared = live.shared_from_this();
    const std::shared_ptr<Engine::Object> doomedShared = doomed.shared_from_this();
    const Engine::Ref<Engine::SceneObject> liveRef(&live);
    const Engine::Ref<Engine::SceneObject> doomedRef(&doomed);
    scene.DestroyImmediate(doomed);

    EXPECT_EQ(ObjectExtensions::SafeNull(liveRef).Get(), &live);
    EXPECT_EQ(ObjectExtensions::SafeNull(liveShared), liveShared);
    EXPECT_TRUE(ObjectExtensions::SafeNull(doomedRef) == nullptr);
    // The held pointer itself is not null, so a plain null test would let the destroyed object
    // through.
    EXPECT_EQ(ObjectExtensions::SafeNull(doomedShared), nullptr);
    EXPECT_EQ(ObjectExtensions::SafeNullPropagation(doomedShared), nullptr);
    EXPECT_EQ(ObjectExtensions::SafeNullPropagation(liveRef).Get(), &live);
    EXPECT_TRUE(ObjectExtensions::SafeNull(Engine::Ref<Engine::SceneObject>()) == nullptr);
    EXPECT_EQ(ObjectExtensions::SafeNull(std::shared_ptr<PlainItem>()), nullptr);

    const auto plain = std::make_shared<PlainItem>();
    EXPECT_EQ(ObjectExtensions::SafeNull(plain), plain);
}

TEST_F(ObjectExtensionsTest, DoCallsWhenTheActionIsPresentAndDoWithWhenBothAre)
{
    struct Case {
        const char* name;
        bool objectPresent;
        bool actionPresent;
        int doCalls;
        int doWithCalls;
    };
    // Do looks at the action alone and therefore runs it with a null object, while DoWith needs
    // both. The second row is the only one where their counts differ.
    const Case cases[] = {
        {"both", true, true, 1, 1},
        {"no object", false, true, 1, 0},
        {"no action", true, false, 0, 0},
        {"neither", false, false, 0, 0},
    };
    for (const Case& c : cases) {
        std::shared_ptr<PlainItem> item = c.objectPresent ? std::make_shared<PlainItem>() : nullptr;
        int calls = 0;
        // Without an assignment the function stays empty, and calling it would throw
        // std::bad_function_call, so the rows without an action also show that it is not invoked.
        std::function<void(std::shared_ptr<PlainItem>&)> action;
        if (c.actionPresent) {
            action = [&calls](std::shared_ptr<PlainItem>&) { ++calls; };
        }
        ObjectExtensions::Do(item, action);
        EXPECT_EQ(calls, c.doCalls) << c.name;
        calls = 0;
        ObjectExtensions::DoWith(item, action);
        EXPECT_EQ(calls, c.doWithCalls) << c.name;
    }
}

TEST_F(ObjectExtensionsTest, DoWithSkipsDestroyedObjectsAndPassesValuesThrough)
{
    Engine::SceneObject& doomed = scene.CreateObject("doomed");
    Engine::Ref<Engine::SceneObject> reference(&doomed);
    int calls = 0;
    ObjectExtensions::DoWith(reference, [&calls](Engine::Ref<Engine::SceneObject>&) { ++calls; });
    // The same reference is used on both sides of the destruction; only the first call may count,
    // which leaves the total at 1.
    scene.DestroyImmediate(doomed);
    ObjectExtensions::DoWith(reference, [&calls](Engine::Ref<Engine::SceneObject>&) { ++calls; });
    EXPECT_EQ(calls, 1);

    PlainItem record;
    // A plain value counts as present and is handed over by reference: the first action sets 5 and
    // the second adds 1. Working on a copy, or skipping either call, would not give 6.
    ObjectExtensions::Do(record, [](PlainItem& item) { item.value = 5; });
    ObjectExtensions::DoWith(record, [](PlainItem& item) { item.value += 1; });
    EXPECT_EQ(record.value, 6);
}

TEST_F(ObjectExtensionsTest, GetComponentSelfOrInChildrenPrefersItsOwnThenActiveDescendants)
{
    Engine::SceneObject& root = scene.CreateObject("root");
    Engine::SceneObject& inactiveChild = scene.CreateObject("inactive");
    Engine::SceneObject& activeChild = scene.CreateObject("active");
    Engine::SceneObject& grandchild = scene.CreateObject("grandchild");
    inactiveChild.GetTransform().SetParent(&root.GetTransform());
    activeChild.GetTransform().SetParent(&root.GetTransform());
    grandchild.GetTransform().SetParent(&activeChild.GetTransform());
    inactiveChild.SetActive(false);
    Marker* hidden = inactiveChild.AddComponent<Marker>();
    Marker* deep = grandchild.AddComponent<Marker>();

    // The inactive child's marker is nearer to the root but is passed over, and the search goes
    // one level deeper to the grandchild of the active branch.
    EXPECT_EQ(SceneObjectExtensions::GetComponentSelfOrInChildren<Marker>(&root), deep);
    // Being inactive only hides an object from searches that begin above it; its own component is
    // still found when the search starts there.
    EXPECT_EQ(SceneObjectExtensions::GetComponentSelfOrInChildren<Marker>(&inactiveChild), hidden);
    Marker* own = root.AddComponent<Marker>();
    EXPECT_EQ(SceneObjectExtensions::GetComponentSelfOrInChildren<Marker>(&root), own);
    // The grandchild still has its marker at this point, so this result shows that the starting
    // object's own component wins over one further down.
    Marker* nearer = activeChild.AddComponent<Marker>();
    EXPECT_EQ(SceneObjectExtensions::GetComponentSelfOrInChildren<Marker>(&activeChild), nearer);

    scene.DestroyImmediate(grandchild);
    activeChild.SetActive(false);
    root.SetActive(true);
    Engine::SceneObject& lone = scene.CreateObject("lone");
    EXPECT_EQ(SceneObjectExtensions::GetComponentSelfOrInChildren<Marker>(&lone), nullptr);
    // A null starting object gives null, just like an object without the component, so callers
    // need no check of their own.
    EXPECT_EQ(SceneObjectExtensions::GetComponentSelfOrInChildren<Marker>(nullptr), nullptr);
}

} // namespace
} // namespace Tarnwick::Framework
