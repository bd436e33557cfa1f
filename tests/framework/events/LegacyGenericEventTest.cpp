/*
 * Exercises the older string-keyed events. Dispatch on a GenericEvent<> component goes through the
 * static OnDispatch list, which all senders share, and each listener whose key matches invokes its
 * onCatch. Because that list outlives a test, subscribers must be removed again, by hand or by
 * taking the listener down.
 */
#include "framework/events/legacy/GenericEvent.h"
#include "framework/events/legacy/GenericEventListener.h"

#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "EventProbe.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Tarnwick::Framework::Legacy {
namespace {

using Strings = std::vector<std::string>;

class LegacyGenericEventTest : public EventContentTest {
protected:
    GenericEventListener& AddListener(Engine::Scene& scene, const std::string& key)
    {
        auto* listener = scene.CreateObject("Listener " + key).AddComponent<GenericEventListener>();
        listener->key = key;
        // The key is captured by value because the callback runs long after the parameter is gone.
        listener->onCatch.AddListener([key] { Calls().push_back("caught " + key); });
        return *listener;
    }

    // Declared before `sender`, whose initializer creates an object in this scene. Resetting the
    // scene leaves `sender` dangling.
    std::unique_ptr<Engine::Scene> scene = std::make_unique<Engine::Scene>("Game", Engine::Scene::Mode::Running);
    GenericEvent<>& sender = *scene->CreateObject("Sender").AddComponent<GenericEvent<>>();
};

TEST_F(LegacyGenericEventTest, ListenersCatchExactlyTheirKey)
{
    AddListener(*scene, "Win");
    AddListener(*scene, "Lose");
    // Matching is exact: a different case, a trailing space or an empty key reaches neither
    // listener.
    for (const char* key : {"Win", "win", "Win ", "Lose", ""}) {
        sender.Dispatch(key);
    }
    EXPECT_EQ(Calls(), (Strings{"caught Win", "caught Lose"}));
}

TEST_F(LegacyGenericEventTest, SubscribersReceiveTheDispatchingComponentAndTheKey)
{
    Engine::Object* seenSender = nullptr;
    std::string seenKey;
    const GenericEvent<>::Callback callback = GenericEvent<>::Callback::FromCallable(
        [&](Engine::Object& from, const std::string& key) {
            seenSender = &from;
            seenKey = key;
        });
    GenericEvent<>::OnDispatch().Add(callback);
    sender.Dispatch("Go");
    // The callback refers to locals of this test, so leaving it in the static list would let a
    // later dispatch write to dead variables.
    GenericEvent<>::OnDispatch().Remove(callback);
    EXPECT_EQ(seenSender, &sender);
    EXPECT_EQ(seenKey, "Go");
}

TEST_F(LegacyGenericEventTest, AListenerThatIsGoneIsNeverCalled)
{
    GenericEventListener& destroyed = AddListener(*scene, "Win");
    scene->DestroyImmediate(destroyed.GetSceneObject());
    Engine::Scene other("Other", Engine::Scene::Mode::Running);
    // A sender in a second scene is needed because the fixture's own sender goes down with its
    // scene.
    auto* otherSender = other.CreateObject("Sender").AddComponent<GenericEvent<>>();
    AddListener(*scene, "Win");
    scene.reset(); // unloading the scene takes its listeners down
    otherSender->Dispatch("Win");
    EXPECT_TRUE(Calls().empty());
    // The count shows that both listeners left the shared list, the one destroyed directly and the
    // one unloaded with its scene.
    EXPECT_EQ(GenericEvent<>::OnDispatch().Count(), 0u);
}

TEST_F(LegacyGenericEventTest, AListenerInATemplateDoesNotListenButItsCopyDoes)
{
    Engine::Ref<Engine::SceneObject> original = Load<Engine::SceneObject>("listener.json", R"({"$type": "Template",
        "root": {"name": "Listener", "components": [
          {"$type": "Legacy.GenericEventListener", "key": "Win",
           "onCatch": {"entries": [{"target": {"$ref": "probes.json#probe"}, "method": "Plain", "mode": "none"}]}}]}})");
    sender.Dispatch("Win");
    EXPECT_TRUE(Calls().empty());

    // The loaded template is not part of a running scene, so it caught nothing above. The copy is,
    // and it starts listening with the key and callbacks from the content.
    scene->Instantiate(*original);
    sender.Dispatch("Win");
    EXPECT_EQ(Calls(), Strings{"Channel: plain"});
}

// The older typed list is a base for payload lists of one type.
class ScoreEvent final : public GenericEvent<int> {};

TEST(LegacyTypedGenericEventTest, IsABindableListOfItsPayload)
{
    // No scene or key is involved here: the list is a plain object, and Invoke hands 12 straight
    // to its listener.
    ScoreEvent scores;
    int received = 0;
    scores.AddListener([&](int score) { received = score; });
    scores.Invoke(12);
    EXPECT_EQ(received, 12);
}

} // namespace
} // namespace Tarnwick::Framework::Legacy
