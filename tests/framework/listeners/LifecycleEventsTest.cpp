/*
 * Checks the components that invoke a bound list at a moment in an object's life, such as awake,
 * enable, start, disable or destroy. The bound entries call a probe, which notes either the name
 * of the moment or the number of the frame, and the tests compare these notes as one ordered list.
 * Most tests load a scene into an application and step it frame by frame, since start and delayed
 * enabling depend on frames. The last one works on a standalone scene to show what a delay does
 * when no application runs.
 */
#include "framework/listeners/ComponentEvents.h"

#include "engine/assets/AssetDatabase.h"
#include "framework/listeners/OnAwakeEvent.h"
#include "framework/listeners/OnDestroyEvent.h"
#include "framework/listeners/OnDisableEvent.h"
#include "framework/listeners/OnEnableEvent.h"
#include "framework/listeners/OnStartEvent.h"
#include "ListenerProbe.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace Tarnwick::Framework::ListenerTests {
namespace {

// An entry list calling the probe's Text with `moment`.
std::string Say(const std::string& moment)
{
    // The value is passed as a string argument, so a single probe method can tell the moments
    // apart.
    return R"({"entries": [{"target": {"$ref": "#Probe"}, "method": "Text", "mode": "string", "value": ")" + moment +
           R"("}]})";
}

// The probe notes a text in quotes, so Said("awake") is Probe: "awake" and matches what an entry
// from Say("awake") leaves behind.
std::string Said(const std::string& moment)
{
    return "Probe: \"" + moment + "\"";
}

class LifecycleEventsTest : public ListenerSceneTest {
protected:
    // A scene with the probe "Probe" and the object "Events" carrying `component`.
    void LoadEvents(const std::string& component)
    {
        LoadScene({ProbeObject("Probe"), R"({"name": "Events", "components": [)" + component + "]}"});
    }

    // Loads the component, then runs a frame, disables and enables it, and destroys it.
    Strings LiveThrough(const std::string& component, const std::string& type)
    {
        LoadEvents(component);
        app.RunFrame();
        Engine::Component* events = nullptr;
        // The type is known here only as text, so the component is found by its registered name.
        // The type must match the one in the JSON, as the pointer stays null otherwise.
        for (const auto& candidate : app.Scenes().GetActiveScene()->FindObject("Events")->Components()) {
            if (candidate->GetTypeInfo().Name() == type) {
                events = candidate.get();
            }
        }
        events->SetEnabled(false);
        events->SetEnabled(true);
        // A second frame after enabling again gives a wrongly repeated start the chance to show up
        // in the calls.
        app.RunFrame();
        DestroyObject("Events");
        return Calls();
    }
};

TEST_F(LifecycleEventsTest, EachComponentInvokesItsListAtItsMoment)
{
    struct Case {
        std::string type;
        std::string fields;
        Strings calls;
    };
    // Loading gives awake and enable, the first frame start, the toggle disable and enable, and
    // the destruction disable followed by destroy. That is why a list bound to enable or disable
    // alone is expected twice and the others once.
    const Case cases[] = {
        {"ComponentEvents",
         R"("_onAwake": )" + Say("awake") + R"(, "_onEnable": )" + Say("enable") + R"(, "_onStart": )" + Say("start") +
             R"(, "_onDisable": )" + Say("disable") + R"(, "_onDestroy": )" + Say("destroy"),
         {Said("awake"), Said("enable"), Said("start"), Said("disable"), Said("enable"), Said("disable"), Said("destroy")}},
        {"OnAwakeEvent", R"("_onAwake": )" + Say("awake"), {Said("awake")}},
        {"OnEnableEvent", R"("_onEnable": )" + Say("enable"), {Said("enable"), Said("enable")}},
        {"OnStartEvent", R"("_onStart": )" + Say("start"), {Said("start")}},
        {"OnDisableEvent", R"("_onDisable": )" + Say("disable"), {Said("disable"), Said("disable")}},
        {"OnDestroyEvent", R"("_onDestroy": )" + Say("destroy"), {Said("destroy")}},
    };
    for (const Case& test : cases) {
        // SetUp clears the calls once per test, not per case, so each case has to start with an
        // empty list itself.
        Calls().clear();
        EXPECT_EQ(LiveThrough(R"({"$type": ")" + test.type + R"(", )" + test.fields + "}", test.type), test.calls) << test.type;
    }
}

std::string DelayedEnable(int frames)
{
    return R"({"$type": "OnEnableEvent", "_delayFrames": )" + std::to_string(frames) +
           R"(, "_onEnable": {"entries": [{"target": {"$ref": "#Probe"}, "method": "Frame", "mode": "none"}]}})";
}

TEST_F(LifecycleEventsTest, ADelayedEnableInvokesItsListThatManyFramesLaterOnce)
{
    struct Case {
        int delay;
        int framesLater;
    };
    // A negative delay counts as none, so -3 invokes the list at once, just like 0.
    const Case cases[] = {{0, 0}, {-3, 0}, {1, 1}, {2, 2}};
    for (const Case& test : cases) {
        Calls().clear();
        // Read before loading, because the component is enabled during the load. With a count of 4
        // and a delay of 2 the probe has to note frame 6.
        const int enabledAfter = app.GetTime().GetFrameCount();
        LoadEvents(DelayedEnable(test.delay));
        // Four frames go past the longest delay of 2, so a list invoked more than once would be
        // noticed.
        app.RunFrames(4);
        EXPECT_EQ(Calls(), Strings{"Probe: frame " + std::to_string(enabledAfter + test.framesLater)}) << "delay " << test.delay;
    }
}

TEST_F(LifecycleEventsTest, ADelayCountsFromTheLatestEnablingAndEndsWithTheComponent)
{
    // Enabled at frame 0, the list would be due in frame 2. It is disabled after frame 1, and the
    // frames up to 4 show that the pending call was dropped.
    LoadEvents(DelayedEnable(2));
    OnEnableEvent& events = Find<OnEnableEvent>("Events");
    app.RunFrame();
    events.SetEnabled(false);
    app.RunFrames(3);
    EXPECT_TRUE(Calls().empty()) << "disabled before its frame";

    events.SetEnabled(true); // after frame 4
    // Enabling after frame 4 starts the delay of 2 afresh, so the list is due in frame 6. The run
    // goes on to frame 7.
    app.RunFrames(3);
    EXPECT_EQ(Calls(), Strings{"Probe: frame 6"});

    Calls().clear();
    // Starts another delay after frame 7, due in frame 9. DestroyObject runs frame 8, so the
    // component is gone before its list is due.
    events.SetEnabled(false);
    events.SetEnabled(true);
    DestroyObject("Events");
    app.RunFrames(3);
    EXPECT_TRUE(Calls().empty()) << "destroyed before its frame";
}

// A delay is counted in the frames of an application, and here a scene runs without one. Enabling
// then fails with an error that names the object and the delay instead of invoking the list early
// or dropping it silently.
TEST(OnEnableEventWithoutApplicationTest, ADelayNeedsARunningApplication)
{
    ListenerProbe::Register();
    Engine::TemporaryFolder folder;
    folder.Write("events.json", R"({"$type": "Template", "root": {"name": "Events", "components": [
        {"$type": "OnEnableEvent", "_delayFrames": 1}]}})");
    Engine::AssetDatabase database(folder.Path());
    Engine::Ref<Engine::SceneObject> original = database.Load<Engine::SceneObject>("events.json");
    // The scene is in running mode so that instantiating the template enables its component, which
    // is where the exception comes from.
    Engine::Scene scene("Standalone", Engine::Scene::Mode::Running);
    try {
        scene.Instantiate(*original);
        ADD_FAILURE() << "a delayed enable without an application succeeded";
    } catch (const std::logic_error& error) {
        EXPECT_EQ(std::string(error.what()), "OnEnableEvent on \"Events\" delays by 1 frames, which needs a running application");
    }
}

} // namespace
} // namespace Tarnwick::Framework::ListenerTests
