/*
 * Checks that the world matrix a Transform keeps stays right however the hierarchy changes. A
 * table of changes is applied one after another to four transforms, and after each change the kept
 * matrices are compared with ones multiplied out again from the local matrices. The changes build
 * on each other, so their order matters.
 */
#include "engine/scene/Transform.h"

#include "engine/EngineTypes.h"
#include "engine/reflection/TypeRegistry.h"
#include "engine/reflection/Value.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

#include <glm/gtc/epsilon.hpp>
#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace Tarnwick::Engine {
namespace {

// The world matrix as the hierarchy gives it, computed afresh.
glm::mat4 Composed(const Transform& transform)
{
    // The recursion ends at a transform without a parent. For leaf under middle under root the
    // product is root * middle * leaf, so the innermost placement is applied first.
    const glm::mat4 local = transform.GetLocalMatrix();
    return transform.GetParent() != nullptr ? Composed(*transform.GetParent()) * local : local;
}

// Writes through reflection instead of a setter, the way that could most easily leave a kept
// matrix out of date. A failed ASSERT ends this helper, not the calling test.
void WriteField(Transform& transform, const char* field, const glm::vec3& value)
{
    const FieldInfo* info = transform.GetTypeInfo().FindField(field);
    ASSERT_NE(info, nullptr);
    ASSERT_TRUE(info->Set(info->Owner().InstanceOf(transform), Value::Of(value)));
}

// World matrices are kept between calls; every way of changing a transform or an ancestor, the
// direct field writes of content loading included, must show in them at once.
TEST(TransformTest, KeptWorldMatricesFollowEveryChangeAboveAndBelow)
{
    RegisterEngineTypes();
    Scene scene{"transforms", Scene::Mode::Running};
    Transform& root = scene.CreateObject("root").GetTransform();
    Transform& middle = scene.CreateObject("middle").GetTransform();
    Transform& leaf = scene.CreateObject("leaf").GetTransform();
    Transform& other = scene.CreateObject("other").GetTransform();
    middle.SetParent(&root, false);
    leaf.SetParent(&middle, false);
    other.SetLocalPosition({0, 5, 0});
    leaf.SetLocalPosition({1, 0, 0});

    struct Change {
        const char* what;
        std::function<void()> make;
    };
    // Later rows need earlier ones: moving other affects leaf only because the row before put leaf
    // under it.
    const Change changes[] = {
        {"root moves", [&] { root.SetLocalPosition({3, 0, 0}); }},
        {"middle turns", [&] { middle.SetLocalEulerAngles({0, 90, 0}); }},
        {"root grows", [&] { root.SetLocalScale({2, 2, 2}); }},
        {"root's field is written", [&] { WriteField(root, "localPosition", {0, 0, 7}); }},
        {"middle's scale field is written", [&] { WriteField(middle, "localScale", {1, 3, 1}); }},
        {"leaf moves to another parent", [&] { leaf.SetParent(&other, false); }},
        {"the new parent moves", [&] { other.SetPosition({-4, 0, 0}); }},
        {"leaf becomes a root", [&] { leaf.SetParent(nullptr, false); }},
        {"leaf goes back under middle", [&] { leaf.SetParent(&middle, true); }},
    };
    for (const Change& change : changes) {
        for (const Transform* transform : {&root, &middle, &leaf, &other}) {
            // Without this call a matrix might be computed for the first time after the change,
            // and an outdated one would go unnoticed.
            transform->GetLocalToWorldMatrix(); // kept before the change
        }
        change.make();
        // Transforms the change should not affect are compared too.
        for (const Transform* transform : {&root, &middle, &leaf, &other}) {
            const glm::mat4 expected = Composed(*transform);
            const glm::mat4& kept = transform->GetLocalToWorldMatrix();
            for (int column = 0; column < 4; ++column) {
                // A small tolerance allows for rounding when the two matrices are multiplied in a
                // different order.
                EXPECT_TRUE(glm::all(glm::epsilonEqual(kept[column], expected[column], 1e-5f)))
                    << change.what << ": " << transform->GetObjectName() << " column " << column;
            }
        }
    }
}

} // namespace
} // namespace Tarnwick::Engine
