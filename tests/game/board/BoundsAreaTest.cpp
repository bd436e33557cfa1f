/*
 * Checks a box that is stored in local terms and turned into a world box when it is read. Writing,
 * encapsulating and expanding all act on the stored box, while the world box is worked out from
 * the transform's position and local scale. The numbers are exact in binary floating point, so
 * results are compared without a tolerance.
 */
#include "game/board/BoundsArea.h"

#include "ItemTestScene.h"

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

namespace Tarnwick::Game {
namespace {

using Engine::Bounds;

class BoundsAreaTest : public Testing::ItemTestScene {
protected:
    BoundsArea& NewArea(const glm::vec3& position, const glm::vec3& localScale, const Bounds& local)
    {
        Engine::SceneObject& object = NewObject("area", position);
        object.GetTransform().SetLocalScale(localScale);
        auto* area = object.AddComponent<BoundsArea>();
        area->SetBounds(local);
        return *area;
    }
};

struct WorldBoxCase {
    const char* name;
    glm::vec3 position;
    glm::vec3 localScale;
    Bounds local;
    glm::vec3 center;
    glm::vec3 size;
};

TEST_F(BoundsAreaTest, WorldBoxIsMovedByThePositionAndScaledByTheLocalScale)
{
    // The world centre is the position plus the local centre times the scale: 2 + 1 * 2 = 4 in the
    // second row. The size is multiplied by the scale without its sign, so -2 gives a width of 2
    // and not an inside-out box.
    const WorldBoxCase cases[] = {
        {"unit box on a scaled transform", {2, 0, 3}, glm::vec3(2.0f), Bounds(glm::vec3(0.0f), glm::vec3(1.0f)),
         {2, 0, 3}, {2, 2, 2}},
        {"the local centre scales with the transform", {2, 0, 3}, glm::vec3(2.0f), Bounds({1, 0, 0}, glm::vec3(1.0f)),
         {4, 0, 3}, {2, 2, 2}},
        {"each axis scales on its own", {0, 0, 0}, {1, 2, 3}, Bounds({0, 1, 0}, {2, 2, 2}), {0, 2, 0}, {2, 4, 6}},
        {"a negative scale still gives a box", {0, 0, 0}, {-2, 1, 1}, Bounds(glm::vec3(0.0f), glm::vec3(1.0f)),
         {0, 0, 0}, {2, 1, 1}},
    };
    for (const WorldBoxCase& test : cases) {
        SCOPED_TRACE(test.name);
        const Bounds world = NewArea(test.position, test.localScale, test.local).GetBounds();
        EXPECT_EQ(world.GetCenter(), test.center);
        EXPECT_EQ(world.GetSize(), test.size);
    }
}

TEST_F(BoundsAreaTest, NeitherTheParentsScaleNorRotationApplies)
{
    Engine::SceneObject& parent = NewObject("parent", {1, 0, 1});
    parent.GetTransform().SetLocalScale(glm::vec3(3.0f));
    BoundsArea& area = NewArea({0, 0, 0}, glm::vec3(1.0f), Bounds({1, 0, 0}, glm::vec3(1.0f)));
    area.GetTransform().SetParent(&parent.GetTransform(), false);
    // A quarter turn about y would swing the centre's offset from +x to -z, and the parent's scale
    // would triple offset and size; the expected values show neither.
    area.GetTransform().SetLocalRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));

    const Bounds world = area.GetBounds();

    // Taken from the transform's actual position, so the check does not depend on how the parent
    // places its child.
    EXPECT_EQ(world.GetCenter(), area.GetTransform().GetPosition() + glm::vec3(1, 0, 0));
    EXPECT_EQ(world.GetSize(), glm::vec3(1.0f));
}

TEST_F(BoundsAreaTest, WritingStoresTheBoxAsTheLocalBoxVerbatim)
{
    BoundsArea& area = NewArea({2, 0, 3}, glm::vec3(2.0f), Bounds());
    // What is written is not what GetBounds returns: the centre becomes {2, 0, 3} + {1, 1, 1} * 2
    // = {4, 2, 5} and the size doubles to 4. Writing a world box back would apply the transform
    // twice.
    area.SetBounds(Bounds({1, 1, 1}, {2, 2, 2}));

    EXPECT_EQ(area.GetLocalBounds(), Bounds({1, 1, 1}, {2, 2, 2}));
    EXPECT_EQ(area.GetBounds().GetCenter(), glm::vec3(4, 2, 5));
    EXPECT_EQ(area.GetBounds().GetSize(), glm::vec3(4, 4, 4));
}

TEST_F(BoundsAreaTest, EncapsulateGrowsTheLocalBoxToThePoint)
{
    BoundsArea& area = NewArea({5, 0, 5}, glm::vec3(1.0f), Bounds(glm::vec3(0.0f), glm::vec3(1.0f)));

    area.Encapsulate({2, 0, 0});
    // Already inside, as the box reaches 0.5 in z, so only the first point changes the maximum.
    area.Encapsulate({0, 0, 0.25f});

    EXPECT_EQ(area.GetLocalBounds().GetMin(), glm::vec3(-0.5f));
    EXPECT_EQ(area.GetLocalBounds().GetMax(), glm::vec3(2, 0.5f, 0.5f));
}

TEST_F(BoundsAreaTest, ExpandAddsHalfTheSizeToEachExtentAndStopsAtAnEmptyBox)
{
    struct ExpandCase {
        float size;
        glm::vec3 extents;
    };
    // The extents start at {0.5, 0.5, 1}. A size of 1.5 adds 0.75 to each and -1 takes 0.5 away;
    // -10 would take 5, so each axis stops at 0.
    const ExpandCase cases[] = {{1.5f, {1.25f, 1.25f, 1.75f}}, {0.0f, {0.5f, 0.5f, 1.0f}}, {-1.0f, {0, 0, 0.5f}},
                                {-10.0f, {0, 0, 0}}};
    for (const ExpandCase& test : cases) {
        SCOPED_TRACE(test.size);
        BoundsArea& area = NewArea({0, 0, 0}, glm::vec3(1.0f), Bounds({1, 2, 3}, {1, 1, 2}));
        area.Expand(test.size);
        EXPECT_EQ(area.GetLocalBounds().GetExtents(), test.extents);
        EXPECT_EQ(area.GetLocalBounds().GetCenter(), glm::vec3(1, 2, 3));
    }
}

} // namespace
} // namespace Tarnwick::Game
