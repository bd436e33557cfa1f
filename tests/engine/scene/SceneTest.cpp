/*
 * Checks the life of objects and components in a Scene: when their moments run, how activation,
 * destruction and copying work, and what references read afterwards. Recorder components write the
 * moments they receive into one shared journal, and tests compare it with an expected sequence.
 * RunFrame drives the scene through one frame by hand, so a test decides exactly what happens
 * between frames. Journal entries pile up until cleared, so tests clear the journal before the
 * part they want to compare.
 */
#include "engine/scene/Scene.h"

#include "engine/EngineTypes.h"
#include "engine/reflection/TypeRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

#include <glm/gtc/epsilon.hpp>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Tarnwick::Engine {
namespace {

// The static lives as long as the process and is shared by the tests, so SetUp has to empty it
// before each one.
std::vector<std::string>& Journal()
{
    static std::vector<std::string> journal;
    return journal;
}

// Writes every moment it receives into the journal as "<object>.<moment>".
class Recorder : public Component {
public:
    // The two references and the value are registered as fields in SetUp, which is how Instantiate
    // can copy them and redirect the references.
    Ref<SceneObject> target;
    Ref<Recorder> peer;
    int value = 0;
    std::function<void(Recorder&)> onUpdate;

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override
    {
        // Noted before the callback runs, so an Update that throws is still in the journal.
        Note("Update");
        if (onUpdate) {
            onUpdate(*this);
        }
    }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    void Note(const char* moment) { Journal().push_back(GetObjectName() + "." + moment); }
};

// The order is part of what is tested: starts come before updates so that a component is started
// before its first Update, and destroyed objects are removed last, so they still take part in the
// frame.
void RunFrame(Scene& scene)
{
    scene.RunStarts();
    scene.RunUpdates();
    scene.RunLateUpdates();
    scene.FlushDestroyed();
}

class SceneTest : public ::testing::Test {
protected:
    // Runs before each test body, after the scene member has been constructed. Recorder must be
    // registered here, before a test adds one.
    void SetUp() override
    {
        RegisterEngineTypes();
        TypeRegistry::Instance()
            .RegisterObject<Recorder, Component>("TestRecorder")
            .Field("target", &Recorder::target)
            .Field("peer", &Recorder::peer)
            .Field("value", &Recorder::value);
        Journal().clear();
    }
    Scene scene{"test", Scene::Mode::Running};
};

TEST_F(SceneTest, MomentsRunInTheDocumentedOrder)
{
    SceneObject& a = scene.CreateObject("a");
    a.AddComponent<Recorder>();
    // Awake and OnEnable run inside AddComponent, without waiting for a frame.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
    Journal().clear();
    RunFrame(scene);
    // The second frame shows that Start is not repeated.
    RunFrame(scene);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"a.Start", "a.Update", "a.LateUpdate", "a.Update", "a.LateUpdate"}));
    Journal().clear();
    scene.Destroy(a);
    EXPECT_TRUE(Journal().empty()) << "destroy waits for the end of the frame";
    RunFrame(scene);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"a.Update", "a.LateUpdate", "a.OnDisable", "a.OnDestroy"}));
}

// Object b is created after the starts of the first frame have run, so its Start has to wait for
// the next frame, where it comes before a's Update.
TEST_F(SceneTest, ComponentCreatedDuringAnUpdateStartsNextFrame)
{
    SceneObject& a = scene.CreateObject("a");
    auto* first = a.AddComponent<Recorder>();
    bool spawned = false;
    first->onUpdate = [&](Recorder&) {
        // The flag stops the second frame from creating another b, which would add its own entries
        // to the journal.
        if (!spawned) {
            spawned = true;
            scene.CreateObject("b").AddComponent<Recorder>();
        }
    };
    RunFrame(scene);
    // Drops b's Awake and OnEnable and whatever else the first frame wrote. Had b already started
    // then, its Start would be missing from the comparison below.
    Journal().clear();
    RunFrame(scene);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"b.Start", "a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"}));
}

TEST_F(SceneTest, ComponentsOnObjectsThatAreInactiveWaitUntilActivated)
{
    SceneObject& parent = scene.CreateObject("parent");
    SceneObject& child = scene.CreateObject("child");
    child.GetTransform().SetParent(&parent.GetTransform());
    parent.SetActive(false);
    // The child itself is active, but its parent is not, so even Awake is held back.
    child.AddComponent<Recorder>();
    RunFrame(scene);
    EXPECT_TRUE(Journal().empty());
    parent.SetActive(true);
    // Activating the parent wakes the child at once, inside SetActive and before a frame runs.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"child.Awake", "child.OnEnable"}));
    Journal().clear();
    parent.SetActive(false);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"child.OnDisable"}));
    EXPECT_FALSE(child.IsActiveInHierarchy());
    // Turning the parent off leaves the child's own flag alone; only its state in the hierarchy
    // changes.
    EXPECT_TRUE(child.IsActiveSelf());
}

// A component that was disabled when its turn to start came starts once enabled, and Starts of
// one frame run in the order the components first awoke, however they were enabled.
TEST_F(SceneTest, StartsWaitForEnablingAndRunInAwakeOrder)
{
    SceneObject& a = scene.CreateObject("a");
    auto* early = a.AddComponent<Recorder>();
    // The component has already awoken by now, so it holds the earlier place in the starting order
    // even though it misses this frame.
    early->SetEnabled(false);
    RunFrame(scene);
    SceneObject& b = scene.CreateObject("b");
    b.AddComponent<Recorder>();
    // Enabled after b's component was added, yet a.Start is expected first, because the order of
    // awaking decides.
    early->SetEnabled(true);
    Journal().clear();
    RunFrame(scene);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"a.Start", "b.Start", "a.Update", "b.Update", "a.LateUpdate",
                                                   "b.LateUpdate"}));
    // Enabled and disabled again before the frame: nothing starts, and enabling later still does.
    SceneObject& c = scene.CreateObject("c");
    auto* late = c.AddComponent<Recorder>();
    late->SetEnabled(false);
    late->SetEnabled(true);
    // After three switches the component ends up disabled, so a start left waiting from the
    // earlier enabling must not run.
    late->SetEnabled(false);
    Journal().clear();
    RunFrame(scene);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"}));
    late->SetEnabled(true);
    Journal().clear();
    RunFrame(scene);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"c.Start", "a.Update", "b.Update", "c.Update", "a.LateUpdate",
                                                   "b.LateUpdate", "c.LateUpdate"}));
}

// A reference is checked in three forms: to an object, to a component, and to the same component
// through its base type. They must turn empty when the frame's end removes the target, not when
// Destroy is called.
TEST_F(SceneTest, ReferencesReadAsNoneOnceTheTargetIsDestroyed)
{
    SceneObject& a = scene.CreateObject("a");
    auto* recorder = a.AddComponent<Recorder>();
    Ref<SceneObject> objectRef(&a);
    Ref<Recorder> componentRef(recorder);
    Ref<Component> baseRef = componentRef;
    scene.Destroy(a);
    EXPECT_TRUE(objectRef) << "still alive until the end of the frame";
    RunFrame(scene);
    EXPECT_FALSE(objectRef);
    EXPECT_FALSE(componentRef);
    EXPECT_TRUE(baseRef == nullptr);
    // A reference whose target is gone equals one that never had a target.
    EXPECT_TRUE(componentRef == Ref<Recorder>());
}

TEST_F(SceneTest, DestroyingAParentDestroysItsSubtree)
{
    SceneObject& parent = scene.CreateObject("parent");
    SceneObject& child = scene.CreateObject("child");
    child.AddComponent<Recorder>();
    child.GetTransform().SetParent(&parent.GetTransform());
    Ref<SceneObject> childRef(&child);
    scene.Destroy(parent);
    RunFrame(scene);
    EXPECT_FALSE(childRef);
    // Destroying the parent alone leaves the scene empty, so the child was removed as an object
    // and not just detached.
    EXPECT_TRUE(scene.Objects().empty());
}

TEST_F(SceneTest, InstantiateCopiesTheTreeAndRemapsInnerReferences)
{
    // A template scene holds objects to copy from; its components do not awake when added.
    Scene templates("templates", Scene::Mode::Template);
    SceneObject& outside = scene.CreateObject("outside");
    SceneObject& root = templates.CreateObject("root");
    SceneObject& leaf = templates.CreateObject("leaf");
    leaf.GetTransform().SetParent(&root.GetTransform());
    leaf.GetTransform().SetLocalPosition({1, 2, 3});
    auto* rootRecorder = root.AddComponent<Recorder>();
    auto* leafRecorder = leaf.AddComponent<Recorder>();
    // These two references point inside the copied tree and must lead to the copy's own leaf. The
    // leaf's reference to outside leaves the tree and must stay as it is.
    rootRecorder->target = Ref<SceneObject>(&leaf);
    rootRecorder->peer = Ref<Recorder>(leafRecorder);
    leafRecorder->target = Ref<SceneObject>(&outside);
    leafRecorder->value = 7;
    EXPECT_TRUE(Journal().empty()) << "templates receive no moments";

    SceneObject& copy = scene.Instantiate(root);
    SceneObject& second = scene.Instantiate(root);
    ASSERT_EQ(copy.GetTransform().ChildCount(), 1u);
    SceneObject& leafCopy = copy.GetTransform().GetChild(0)->GetSceneObject();
    auto* copyRecorder = copy.GetComponent<Recorder>();
    auto* leafCopyRecorder = leafCopy.GetComponent<Recorder>();
    EXPECT_EQ(copyRecorder->target.Get(), &leafCopy);
    EXPECT_EQ(copyRecorder->peer.Get(), leafCopyRecorder);
    EXPECT_EQ(leafCopyRecorder->target.Get(), &outside) << "references leaving the tree are kept";
    EXPECT_EQ(leafCopyRecorder->value, 7);
    EXPECT_EQ(leafCopy.GetTransform().GetLocalPosition(), glm::vec3(1, 2, 3));
    // Two copies of one template must not share a leaf: each peer leads into its own copy.
    EXPECT_NE(second.GetComponent<Recorder>()->peer.Get(), copyRecorder->peer.Get());
    // Each Instantiate wakes its copy before returning, the root ahead of the leaf, so the same
    // four entries appear twice.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"root.Awake", "root.OnEnable", "leaf.Awake", "leaf.OnEnable", "root.Awake",
                                                   "root.OnEnable", "leaf.Awake", "leaf.OnEnable"}));
}

TEST_F(SceneTest, SetParentKeepsTheWorldPlacementWhenAsked)
{
    SceneObject& parent = scene.CreateObject("parent");
    parent.GetTransform().SetLocalPosition({10, 0, 0});
    parent.GetTransform().SetLocalEulerAngles({0, 90, 0});
    parent.GetTransform().SetLocalScale({2, 2, 2});
    SceneObject& child = scene.CreateObject("child");
    child.GetTransform().SetLocalPosition({1, 0, 0});

    // With true the child keeps its place in the world, so its local values must make up for the
    // parent's move, turn and doubled scale.
    child.GetTransform().SetParent(&parent.GetTransform(), true);
    EXPECT_TRUE(glm::all(glm::epsilonEqual(child.GetTransform().GetPosition(), glm::vec3(1, 0, 0), 1e-4f)));
    EXPECT_TRUE(glm::all(glm::epsilonEqual(child.GetTransform().GetLossyScale(), glm::vec3(1, 1, 1), 1e-4f)));

    // Detaching with true brings the local position back to (1, 0, 0), the start for the next
    // step, which keeps local values instead.
    child.GetTransform().SetParent(nullptr, true);
    child.GetTransform().SetParent(&parent.GetTransform(), false);
    EXPECT_TRUE(glm::all(glm::epsilonEqual(child.GetTransform().GetLocalPosition(), glm::vec3(1, 0, 0), 1e-4f)));
    // The local (1, 0, 0) is doubled to (2, 0, 0), turned 90 degrees about Y to (0, 0, -2), then
    // moved by 10 along X to (10, 0, -2).
    EXPECT_TRUE(glm::all(glm::epsilonEqual(child.GetTransform().GetPosition(), glm::vec3(10, 0, -2), 1e-4f)));
    EXPECT_FALSE(parent.GetTransform().SetParent(&child.GetTransform())) << "a cycle is refused";
}

TEST_F(SceneTest, ErrorsInMomentsReachTheHandlerAndTheFrameGoesOn)
{
    std::vector<std::string> errors;
    // The handler gets the component and the name of the moment that threw, which together form
    // the same text as a journal entry.
    scene.SetErrorHandler([&](const Component& component, const char* moment, std::exception_ptr) {
        errors.push_back(component.GetObjectName() + "." + moment);
    });
    auto* failing = scene.CreateObject("a").AddComponent<Recorder>();
    scene.CreateObject("b").AddComponent<Recorder>();
    failing->onUpdate = [](Recorder&) { throw std::runtime_error("boom"); };
    RunFrame(scene);
    EXPECT_EQ(errors, (std::vector<std::string>{"a.Update"}));
    // Object b comes after the failing one, so its Update shows that the exception did not end the
    // round.
    EXPECT_NE(std::find(Journal().begin(), Journal().end(), "b.Update"), Journal().end());
}

TEST_F(SceneTest, UnloadTakesEveryComponentDown)
{
    scene.CreateObject("a").AddComponent<Recorder>();
    Journal().clear();
    scene.Unload();
    // Unload takes components down at once, without a frame, and also those that never reached
    // their Start.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"a.OnDisable", "a.OnDestroy"}));
    // An unloaded scene refuses new objects by throwing.
    EXPECT_THROW(scene.CreateObject("late"), std::logic_error);
}

} // namespace
} // namespace Tarnwick::Engine
