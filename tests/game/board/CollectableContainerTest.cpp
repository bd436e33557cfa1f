/*
 * Checks a container that is a plain object, not a component, yet owns a scene object of its own
 * and keeps a list of collectables. The collectables append their names to a shared list when
 * collected, which lets the tests read off both who was collected and in what order. The remaining
 * tests follow the container's scene object: where it is created, how it relates to the stored
 * world position, and what happens once it or a collectable is destroyed.
 */
#include "game/board/CollectableContainer.h"

#include "ItemTestScene.h"
#include "game/board/Collectable.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace Tarnwick::Game {
namespace {

using Engine::Ref;

class CollectableContainerTest : public Testing::ItemTestScene {
protected:
    Ref<Collectable> NewCollectable(const std::string& name, const Ref<CollectableSO>& kind,
                                    const glm::vec3& position = glm::vec3(0.0f))
    {
        auto* collectable = NewObject(name, position).AddComponent<Collectable>();
        // Sets the kind directly in the field, before the collectable is handed to a container
        // that will ask for it.
        SetField(*collectable, "_collectable", kind);
        // The name is captured by value because the listener runs long after this call has
        // returned.
        collectable->GetOnCollected().Action().AddListener([this, name] { collected.push_back(name); });
        return Ref<Collectable>(collectable);
    }

    // These initialisers call helpers of the base class, which works because the base is fully
    // constructed before the members.
    Engine::SceneObject& board = NewObject("board", {10, 0, 10});
    Ref<CollectableSO> gemKind = NewKind("Gem");
    Ref<CollectableSO> coinKind = NewKind("Coin");
    std::vector<std::string> collected;
};

TEST_F(CollectableContainerTest, BuiltFromOneAndGivenASecondItListsAndCollectsBothInOrder)
{
    CollectableContainer container(NewCollectable("gem", gemKind), {1, 0, 1}, &board.GetTransform());

    container.Add(NewCollectable("coin", coinKind));
    container.Collect();

    EXPECT_EQ(container.GetCollectables(), (std::vector<Ref<CollectableSO>>{gemKind, coinKind}));
    EXPECT_EQ(collected, (std::vector<std::string>{"gem", "coin"}));
    EXPECT_TRUE(container.Contains(gemKind));
    EXPECT_TRUE(container.Contains(coinKind));
}

TEST_F(CollectableContainerTest, ItMakesAnEmptyObjectUnderTheParentAtTheGivenPosition)
{
    board.GetTransform().SetLocalScale(glm::vec3(2.0f));

    // The collectable's own position (3, 5, 3) differs from the given one, so the result shows
    // which is used. The given one is a world position: taken as local under a parent at (10, 0,
    // 10) with scale 2, it would end up at (16, 0, 18).
    CollectableContainer container(NewCollectable("gem", gemKind, {3, 5, 3}), {3, 0, 4}, &board.GetTransform());

    Engine::Transform& transform = container.GetTransform();
    EXPECT_EQ(transform.GetSceneObject().GetName(), "Collectable Container");
    EXPECT_EQ(transform.GetSceneObject().Components().size(), 1u);
    EXPECT_EQ(transform.GetParent(), &board.GetTransform());
    EXPECT_EQ(transform.GetPosition(), glm::vec3(3, 0, 4));
    EXPECT_EQ(container.GetWorldPosition(), glm::vec3(3, 0, 4));
}

TEST_F(CollectableContainerTest, WritingTheWorldPositionDoesNotMoveItsObject)
{
    CollectableContainer container(NewCollectable("gem", gemKind), {1, 0, 1}, &board.GetTransform());

    container.SetWorldPosition({6, 0, 6});

    // The container stores its world position apart from its transform. The two agree after
    // construction and part with the first write, so callers must not use one in place of the
    // other.
    EXPECT_EQ(container.GetWorldPosition(), glm::vec3(6, 0, 6));
    EXPECT_EQ(container.GetTransform().GetPosition(), glm::vec3(1, 0, 1));
}

TEST_F(CollectableContainerTest, WithoutAParentItsObjectIsARootOfTheCollectablesScene)
{
    CollectableContainer container(NewCollectable("gem", gemKind), {1, 0, 1}, nullptr);

    EXPECT_EQ(container.GetTransform().GetParent(), nullptr);
    // With no parent to take the scene from, the collectable's scene is used.
    EXPECT_EQ(container.GetTransform().GetScene(), &scene);
}

TEST_F(CollectableContainerTest, ANoneCollectableLeavesItEmptyAndWithoutAnySceneItCannotBeMade)
{
    // Here the parent supplies the scene, so a missing collectable only means an empty list. With
    // neither of them there is no scene to create the object in, and construction throws.
    CollectableContainer empty(nullptr, {1, 0, 1}, &board.GetTransform());
    EXPECT_TRUE(empty.GetCollectables().empty());
    EXPECT_FALSE(empty.Contains(gemKind));
    EXPECT_FALSE(empty.Contains(nullptr));
    empty.Collect();
    EXPECT_TRUE(collected.empty());

    EXPECT_THROW(CollectableContainer(nullptr, {1, 0, 1}, nullptr), std::invalid_argument);
}

TEST_F(CollectableContainerTest, ACollectableDestroyedMeanwhileIsSkippedAndAGoneObjectIsReported)
{
    CollectableContainer container(NewCollectable("gem", gemKind), {1, 0, 1}, &board.GetTransform());
    container.Add(NewCollectable("coin", coinKind));
    // The container still holds its reference to the gem, so Collect has to notice that the target
    // is gone and go on to the coin.
    scene.DestroyImmediate(*scene.FindObject("gem"));

    container.Collect();
    EXPECT_EQ(collected, std::vector<std::string>{"coin"});

    // The container's object is a child of the board and is destroyed with it. GetTransform then
    // throws, while the world position is still readable because it is stored in the container
    // itself.
    scene.DestroyImmediate(board);
    EXPECT_THROW(container.GetTransform(), std::logic_error);
    EXPECT_EQ(container.GetWorldPosition(), glm::vec3(1, 0, 1));
}

} // namespace
} // namespace Tarnwick::Game
