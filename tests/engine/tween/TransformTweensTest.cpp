/*
 * Runs the TransformTweens helpers on objects in a real scene and reads the results back from
 * their transforms. Each helper takes the manager and a transform and returns a tween, which moves
 * on when Run ticks the manager. The engine types are registered once before the first scene is
 * made. The last test destroys an object in mid-tween to check that the tween ends with it.
 */
#include "engine/tween/TransformTweens.h"

#include "engine/EngineTypes.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenManager.h"

#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

namespace Tarnwick::Engine {
namespace {

// True if each component differs by less than 1e-4, which leaves room for rounding when a world
// position is worked out through the parent.
bool Near(const glm::vec3& a, const glm::vec3& b)
{
    return glm::all(glm::epsilonEqual(a, b, 1e-4f));
}

class TransformTweensTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { RegisterEngineTypes(); }

    void Run(int frames, float step = 0.1f)
    {
        for (int i = 0; i < frames; ++i) {
            tweens.Tick(step, step);
        }
    }

    // The references below point into the scene, so it has to be declared first. The manager comes
    // last and is therefore destroyed before the scene and its transforms.
    Scene scene{"Tweens", Scene::Mode::Running};
    SceneObject& parent = scene.CreateObject("Parent");
    SceneObject& object = scene.CreateObject("Object");
    TweenManager tweens;
};

TEST_F(TransformTweensTest, ToAndFromTweensEndWhereTheyShould)
{
    // The parent's offset tells world from local space: with the parent at x = 10, a Move to x =
    // 12 must end at local x = 2, while LocalMove ignores the offset.
    parent.GetTransform().SetPosition({10, 0, 0});
    object.GetTransform().SetParent(&parent.GetTransform(), false);
    struct Case {
        const char* name;
        std::function<Tween(Transform&)> start;
        std::function<glm::vec3(const Transform&)> read;
        glm::vec3 expected;
    };
    // The first three end at the value they are given. ScaleFrom and PunchScale end at the scale
    // they found, which is why both expect 1.
    const Case cases[] = {
        {"Move", [&](Transform& t) { return TransformTweens::Move(tweens, t, {12, 0, 0}, 0.5f); },
         [](const Transform& t) { return t.GetPosition(); }, {12, 0, 0}},
        {"LocalMove", [&](Transform& t) { return TransformTweens::LocalMove(tweens, t, {0, 0, 3}, 0.5f); },
         [](const Transform& t) { return t.GetLocalPosition(); }, {0, 0, 3}},
        {"Scale", [&](Transform& t) { return TransformTweens::Scale(tweens, t, {2, 2, 2}, 0.5f); },
         [](const Transform& t) { return t.GetLocalScale(); }, {2, 2, 2}},
        {"ScaleFrom", [&](Transform& t) { return TransformTweens::ScaleFrom(tweens, t, {0, 0, 0}, 0.5f); },
         [](const Transform& t) { return t.GetLocalScale(); }, {1, 1, 1}},
        {"PunchScale", [&](Transform& t) { return TransformTweens::PunchScale(tweens, t, {0.5f, 0.5f, 0.5f}, 0.5f); },
         [](const Transform& t) { return t.GetLocalScale(); }, {1, 1, 1}},
    };
    for (const Case& c : cases) {
        Transform& transform = object.GetTransform();
        // All cases share one transform, so each begins from the same position and scale.
        transform.SetLocalPosition({0, 0, 0});
        transform.SetLocalScale({1, 1, 1});
        bool completed = false;
        c.start(transform).OnComplete([&] { completed = true; });
        // Six frames of 0.1 s for a tween of 0.5 s: the spare frame absorbs rounding in the summed
        // time.
        Run(6);
        EXPECT_TRUE(completed) << c.name;
        EXPECT_TRUE(Near(c.read(transform), c.expected)) << c.name;
    }
}

TEST_F(TransformTweensTest, FromJumpsAtOnceAndRotationTurnsToTheEnd)
{
    Transform& transform = object.GetTransform();
    TransformTweens::LocalMoveFrom(tweens, transform, {5, 0, 0}, 1.0f);
    // Checked before any tick, since a from tween must show its start value at once.
    EXPECT_TRUE(Near(transform.GetLocalPosition(), {5, 0, 0}));

    const glm::quat quarter = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));
    TransformTweens::LocalRotate(tweens, transform, quarter, 0.5f);
    // 1.1 s covers the move of 1 s as well as the turn of 0.5 s.
    Run(11);
    EXPECT_TRUE(Near(transform.GetLocalPosition(), {0, 0, 0}));
    // A quaternion and its negative are the same rotation, so the dot product may be 1 or -1.
    EXPECT_NEAR(glm::abs(glm::dot(transform.GetLocalRotation(), quarter)), 1.0f, 1e-5f);
}

TEST_F(TransformTweensTest, ATweenStopsWhenItsObjectIsDestroyed)
{
    Tween tween = TransformTweens::Move(tweens, object.GetTransform(), {1, 1, 1}, 1.0f);
    Run(2);
    // At 0.2 s of 1 s the tween is still under way. The reference to the object must not be used
    // after this line.
    scene.DestroyImmediate(object);
    Run(2); // must not touch the destroyed transform
    EXPECT_FALSE(tween.IsActive());
}

} // namespace
} // namespace Tarnwick::Engine
