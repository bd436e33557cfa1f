/*
 * Runs a MatchAnimator the way the game meets it: bound up in a JSON template, driven by a live
 * application, and looked up in the type registry. In the content test a match goes from the
 * source component's field to Animate, and the animator's two events go on to a probe that notes
 * each call as text. Times come from the fixture's clock in that test and from the application's
 * frame count in the next. The test types must be registered before a template naming them is
 * loaded.
 */
#include "game/match/AnimatorTestScene.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/platform/Application.h"
#include "engine/platform/HeadlessBackend.h"
#include "engine/reflection/TypeRegistry.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "game/match/MatchEventField.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Tarnwick::Game {
namespace {

using Testing::AnimatorTestScene;

// Raises a match through the field it owns, as the level controller does after a drop.
class AnimatorTestMatchSource : public Engine::Component {
public:
    MatchEventField _onMatch;
};

// Takes the animator's events where content binds them.
class AnimatorTestProbe : public Engine::Component {
public:
    // Takes the match as its payload and keeps the id only, so a stage of match 11 is noted as
    // "stage 11".
    void Stage(MatchEventData data) { calls.push_back("stage " + std::to_string(data.Match.GetId())); }
    void Done() { calls.push_back("done"); }

    std::vector<std::string> calls;
};

class MatchAnimatorContentTest : public AnimatorTestScene {
protected:
    static void SetUpTestSuite()
    {
        // This static function hides the base class's one of the same name and the test framework
        // calls only the derived one, so the base set-up has to be called by hand.
        AnimatorTestScene::SetUpTestSuite();
        Engine::TypeRegistry& registry = Engine::TypeRegistry::Instance();
        registry.RegisterObject<AnimatorTestMatchSource, Engine::Component>("AnimatorTestMatchSource")
            .Field("_onMatch", &AnimatorTestMatchSource::_onMatch);
        registry.RegisterObject<AnimatorTestProbe, Engine::Component>("AnimatorTestProbe")
            .Method("Stage", &AnimatorTestProbe::Stage)
            .Method("Done", &AnimatorTestProbe::Done);
    }

    Engine::TemporaryFolder folder;
    // Built from the folder's path, so it must stay declared after the folder: members are
    // initialised in order of declaration.
    Engine::AssetDatabase database{folder.Path()};
};

TEST_F(MatchAnimatorContentTest, AMatchEventBoundInContentStartsTheAnimationAndItsEventsReachContent)
{
    // The "$ref" values name "$id" values in the same template. Mode "payload" hands the match
    // data to Animate and Stage, while "none" suits Done, which takes no argument.
    folder.Write("level.json", R"({"$type": "Template", "root": {"name": "Level",
        "components": [{"$type": "AnimatorTestMatchSource", "_onMatch": {"_action": {"entries": [
            {"target": {"$ref": "#animator"}, "method": "Animate", "mode": "payload"}]}}}],
        "children": [
            {"name": "Animator", "components": [{"$type": "MatchAnimator", "$id": "animator",
                "_delayBetweenBlocks": 0.25, "_delayBeforeComplete": 0.5,
                "_onCompleted": {"_action": {"entries": [
                    {"target": {"$ref": "#probe"}, "method": "Done", "mode": "none"}]}},
                "_onMatchStageCompleted": {"_action": {"entries": [
                    {"target": {"$ref": "#probe"}, "method": "Stage", "mode": "payload"}]}}}]},
            {"name": "Probe", "components": [{"$type": "AnimatorTestProbe", "$id": "probe"}]}]}})");
    const Engine::Ref<Engine::SceneObject> level = database.Load<Engine::SceneObject>("level.json");
    ASSERT_FALSE(level.IsNone());
    // The checks run on the copy, not on the loaded template. The probe below is also taken from
    // the copy, so its calls show that the bindings lead to the copied objects.
    Engine::SceneObject& copy = scene.Instantiate(*level);
    MatchAnimator& animator = *copy.GetComponentInChildren<MatchAnimator>();
    EXPECT_EQ(animator.DelayBetweenBlocks(), 0.25f);
    EXPECT_EQ(animator.DelayBeforeComplete(), 0.5f);
    animator.SetTweenManager(&tweens);
    // Recording starts before the match is raised, so that no event of the animation can be
    // missed.
    Record(animator);
    const AnimatorTestProbe& probe = *copy.GetComponentInChildren<AnimatorTestProbe>();

    copy.GetComponent<AnimatorTestMatchSource>()->_onMatch.Invoke(
        MatchEventData{MakeMatch(11, TerminalConnection::LeftToRight, {"BBB"})});
    RunFor(3.0);
    // The pause before a stage grows by one step each time: 0.25 s before the second and 0.5 s
    // before the third, hence 0.75. The end follows after three closing pauses of 0.5 s, at 2.25.
    ExpectSeenAt(TimesOf("stage 11"), {0.0, 0.25, 0.75}, "content");
    ExpectSeenAt(TimesOf("completed"), {2.25}, "content");
    EXPECT_EQ(probe.calls, (std::vector<std::string>{"stage 11", "stage 11", "stage 11", "done"}));
}

TEST_F(MatchAnimatorContentTest, AnAnimatorWithoutItsOwnTweenManagerPlaysOnTheRunningApplicationsFrames)
{
    // A frame of 1/64 s and delays that are whole numbers of frames: the frames are exact.
    Engine::HeadlessBackend backend{{720, 1280}, 1.0 / 64.0};
    Engine::Application application{backend, folder.Path()};
    // No tween manager is set on this animator, which leaves it to find the one of the application
    // created above.
    MatchAnimator& animator = *NewObject("Animator").AddComponent<MatchAnimator>();
    SetField(animator, "_delayBetweenBlocks", 0.125f);
    SetField(animator, "_delayBeforeComplete", 0.25f);
    std::vector<std::string> frames;
    const auto frameNow = [&application] { return std::to_string(application.GetTime().GetFrameCount()); };
    animator.GetOnMatchStageCompleted().Action().AddListener(
        [&](const MatchEventData&) { frames.push_back("stage in frame " + frameNow()); });
    animator.GetOnCompleted().Action().AddListener([&] { frames.push_back("completed in frame " + frameNow()); });

    animator.Animate(MakeMatch(1, TerminalConnection::LeftToRight, {"BBB"}));
    application.RunFrames(80);
    // A step of 0.125 s is 8 frames, so the second stage falls in frame 8 and the third 16 frames
    // later, in frame 24. Three closing pauses of 16 frames add 48, which gives 72. The first
    // stage has no pause and shows up in the first frame run.
    EXPECT_EQ(frames, (std::vector<std::string>{"stage in frame 1", "stage in frame 8", "stage in frame 24",
                                                "completed in frame 72"}));
}

TEST_F(MatchAnimatorContentTest, TheAnimatorIsRegisteredWithItsFieldsAndMethods)
{
    const Engine::TypeInfo* type = Engine::TypeRegistry::Instance().Find("MatchAnimator");
    ASSERT_NE(type, nullptr);
    for (const char* field :
         {"_delayBetweenBlocks", "_delayBeforeComplete", "_onCompleted", "_onMatchStageCompleted"}) {
        // Content reaches fields and methods by these strings, so renaming one breaks templates
        // that still use the old name.
        EXPECT_NE(type->FindField(field), nullptr) << field;
    }
    for (const char* method : {"Animate", "DelayBetweenBlocks", "SetDelayBetweenBlocks"}) {
        EXPECT_NE(type->FindMethod(method), nullptr) << method;
    }
}

} // namespace
} // namespace Tarnwick::Game
