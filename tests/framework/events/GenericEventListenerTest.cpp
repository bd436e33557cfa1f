/*
 * Checks that a GenericEventListener loaded from a template exposes its listeners with their ids
 * and callbacks, and that EmptyEvent has its fixed identity.
 */
#include "framework/events/GenericEventListener.h"

#include "framework/events/EmptyEvent.h"
#include "EventProbe.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Tarnwick::Framework {
namespace {

using GenericEventListenerTest = EventContentTest;

TEST_F(GenericEventListenerTest, HoldsTheListenersContentGivesIt)
{
    Engine::Ref<Engine::SceneObject> object = Load<Engine::SceneObject>("listener.json", R"({"$type": "Template",
        "root": {"name": "Listener", "components": [{"$type": "GenericEventListener", "_listeners": [
          {"EventID": 1211395608, "OnTrigger": {"entries": [{"target": {"$ref": "probes.json#probe"}, "method": "Plain", "mode": "none"}]}},
          {"EventID": -1}]}]}})");
    // The list is a reference into the component, so `object` has to stay in scope while it is
    // used.
    const std::vector<GenericEventListener::Listener>& listeners = object->GetComponent<GenericEventListener>()->GetListeners();
    ASSERT_EQ(listeners.size(), 2u);
    EXPECT_EQ(listeners[0].EventID, 1211395608);
    EXPECT_EQ(listeners[1].EventID, -1);
    listeners[0].OnTrigger.Invoke();
    // The second entry has no "OnTrigger" in the content, so its event is empty and invoking it
    // adds no note. The single "Channel: plain" comes from the first.
    listeners[1].OnTrigger.Invoke();
    EXPECT_EQ(Calls(), std::vector<std::string>{"Channel: plain"});
}

TEST(EmptyEventTest, IsTheEventWithIdMinusOneNamedEmptyAndEqualsEveryEmptyEvent)
{
    const EmptyEvent empty;
    // Read through the interface to check the overrides that generic callers see.
    const IGenericEvent& generic = empty;
    EXPECT_EQ(generic.Id(), -1);
    EXPECT_EQ(generic.Name(), "Empty");
    EXPECT_TRUE(empty.Equals(EmptyEvent()));
    EXPECT_TRUE(empty == EmptyEvent());
}

} // namespace
} // namespace Tarnwick::Framework
