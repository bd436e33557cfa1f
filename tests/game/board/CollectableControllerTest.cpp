/*
 * Checks a component that lists collectables, reports their kinds and collects them all with one
 * call. Its list is filled in two ways, through the serialized field in the fixture and through
 * Add in the tests, and both must show up in the kinds and in Collect. The collectables and the
 * controller write to one shared list when their events fire, so the order between them can be
 * checked too.
 */
#include "game/board/CollectableController.h"

#include "ItemTestScene.h"
#include "game/board/Collectable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Tarnwick::Game {
namespace {

using Engine::Ref;

class CollectableControllerTest : public Testing::ItemTestScene {
protected:
    // A collectable of the kind that writes its name into `collected` when collected.
    Ref<Collectable> NewCollectable(const std::string& name, const Ref<CollectableSO>& kind)
    {
        auto* collectable = NewObject(name).AddComponent<Collectable>();
        SetField(*collectable, "_collectable", kind);
        collectable->GetOnCollected().Action().AddListener([this, name] { collected.push_back(name); });
        return Ref<Collectable>(collectable);
    }

    // A controller whose editor-set list holds a gem and a coin.
    CollectableController& NewController()
    {
        auto* controller = NewObject("cell", {1, 0, 2}).AddComponent<CollectableController>();
        // Fills the field without going through Add, so the controller has to read these two
        // entries itself.
        SetField(*controller, "_collectables",
                 std::vector<Ref<Collectable>>{NewCollectable("gem", gemKind), NewCollectable("coin", coinKind)});
        // Goes into the same list as the collectables' names, which makes the controller's event
        // comparable in order with theirs.
        controller->GetOnCollected().Action().AddListener([this] { collected.push_back("controller"); });
        return *controller;
    }

    Ref<CollectableSO> gemKind = NewKind("Gem");
    Ref<CollectableSO> coinKind = NewKind("Coin");
    Ref<CollectableSO> starKind = NewKind("Star");
    std::vector<std::string> collected;
};

TEST_F(CollectableControllerTest, ACollectableReportsItsKindAndRaisesItsEventWhenCollected)
{
    const Ref<Collectable> gem = NewCollectable("gem", gemKind);

    gem->Collect();

    EXPECT_EQ(gem->GetData(), gemKind);
    EXPECT_EQ(collected, std::vector<std::string>{"gem"});
}

// The kinds must come out the same whether or not they were asked for before an add. A list built
// at the first read has to take in later adds, and one built after an add must not list the new
// collectable twice.
TEST_F(CollectableControllerTest, KindsListOneEntryPerCollectableWhenEverTheyAreFirstRead)
{
    struct ReadCase {
        const char* name;
        bool readBeforeAdd;
    };
    const ReadCase cases[] = {{"read before the add", true}, {"first read after the add", false}};
    for (const ReadCase& test : cases) {
        SCOPED_TRACE(test.name);
        // A new controller per case, since what matters is the first read and each controller has
        // only one.
        CollectableController& controller = NewController();
        if (test.readBeforeAdd) {
            EXPECT_EQ(controller.GetCollectables(), (std::vector<Ref<CollectableSO>>{gemKind, coinKind}));
        }
        controller.Add(NewCollectable("star", starKind));
        EXPECT_EQ(controller.GetCollectables(), (std::vector<Ref<CollectableSO>>{gemKind, coinKind, starKind}));
    }
}

TEST_F(CollectableControllerTest, AddingASceneObjectTakesItsCollectableOrNothing)
{
    CollectableController& controller = NewController();
    const Ref<Collectable> star = NewCollectable("star", starKind);

    // The pebble has no Collectable component, and the last call passes an empty reference. Both
    // leave the list unchanged without an error, so only the star is added to the gem and the
    // coin.
    controller.Add(NewObject("pebble"));
    controller.Add(star->GetSceneObject());
    controller.Add(Ref<Collectable>());

    EXPECT_EQ(controller.GetCollectables(), (std::vector<Ref<CollectableSO>>{gemKind, coinKind, starKind}));
}

TEST_F(CollectableControllerTest, CollectRaisesEachCollectableInOrderThenItsOwnEvent)
{
    CollectableController& controller = NewController();
    controller.Add(NewCollectable("star", starKind));

    controller.Collect();

    // The controller comes last, so a listener on its event can count on every listed collectable
    // having been handled.
    EXPECT_EQ(collected, (std::vector<std::string>{"gem", "coin", "star", "controller"}));
}

TEST_F(CollectableControllerTest, ACollectableDestroyedMeanwhileIsSkippedByCollect)
{
    CollectableController& controller = NewController();
    // NewController put the gem on a scene object of that name, so it can be destroyed from
    // outside while the controller still lists it.
    scene.DestroyImmediate(*scene.FindObject("gem"));

    controller.Collect();

    EXPECT_EQ(collected, (std::vector<std::string>{"coin", "controller"}));
    // The destroyed gem is skipped when collecting but its entry is not dropped, so the count of
    // kinds can exceed the number of collectables that still respond.
    EXPECT_EQ(controller.GetCollectables().size(), 2u);
}

TEST_F(CollectableControllerTest, ContainsTellsWhetherAKindIsListed)
{
    CollectableController& controller = NewController();
    // Nothing sets the list of this one, which covers a controller that has no entries at all.
    auto* empty = NewObject("empty").AddComponent<CollectableController>();

    EXPECT_TRUE(controller.Contains(coinKind));
    EXPECT_FALSE(controller.Contains(starKind));
    EXPECT_FALSE(controller.Contains(nullptr));
    EXPECT_FALSE(empty->Contains(gemKind));
    // Asked again after the same question was answered with false, so an earlier lookup must not
    // fix the answer.
    controller.Add(NewCollectable("star", starKind));
    EXPECT_TRUE(controller.Contains(starKind));
}

TEST_F(CollectableControllerTest, ItsPositionIsItsTransforms)
{
    CollectableController& controller = NewController();
    EXPECT_EQ(controller.GetWorldPosition(), glm::vec3(1, 0, 2));

    controller.SetWorldPosition({3, 0, 3});

    // Writing the position moves the scene object itself, since the controller is a component and
    // reads its position from its transform.
    EXPECT_EQ(controller.GetTransform().GetPosition(), glm::vec3(3, 0, 3));
}

} // namespace
} // namespace Tarnwick::Game
