/*
 * Checks how long the service container keeps what it hands out: for its whole life, until the
 * scene changes, or not at all. It also covers components searched for in the scene, whose result
 * is cached until a scene change or until the component is destroyed. Most tests start an
 * application over scene files in a temporary folder, ask the container for something, change the
 * scene and ask again. The container follows scene changes by itself, so several tests vary when
 * it is made and when the application starts, quits or is replaced.
 */
#include "framework/services/ServiceContainer.h"

#include "engine/EngineTypes.h"
#include "engine/platform/Application.h"
#include "engine/platform/HeadlessBackend.h"
#include "engine/reflection/TypeRegistry.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "framework/services/ServiceAttribute.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#ifndef __EMSCRIPTEN__
#include <latch>
#include <thread>
#endif

// A named namespace, so that the names in the container's messages are predictable.
namespace Tarnwick::Framework::ServiceContainerTesting {

// Has no behaviour; it is the component that the scene searches look for.
class Probe : public Engine::Component {};

// Runs a test's hook when awoken, that is in the middle of its scene's load.
class Maker : public Engine::Component {
public:
    // Static because the scene load creates the component, so a test has no instance on which to
    // set the hook beforehand.
    static std::function<void()> onAwake;

protected:
    void Awake() override
    {
        if (onAwake) {
            onAwake();
        }
    }
};
std::function<void()> Maker::onAwake;

// The services are empty because the tests compare identity alone. They are separate types because
// lifetimes are declared per type: some get an attribute in RegisterTestTypes, PlainService is
// asked for by explicit lifetime, and the undeclared ones are there to be refused.
class PlainService : public ServiceContainer::IService {};
class SingleService : public ServiceContainer::IService {};
class InstanceService : public ServiceContainer::IService {};
class SectionService : public ServiceContainer::IService {};
class Undeclared : public ServiceContainer::IService {};
class RegisteredUndeclared : public ServiceContainer::IService {};
// Must stay out of RegisterTestTypes, since its test first needs Resolve to refuse it and then
// registers it itself.
class DeclaredLater : public ServiceContainer::IService {};

class PlainCommand : public ICommand<> {
public:
    void Execute() override {}
};

// Asks the container for another service while it is being made.
class NestingService : public ServiceContainer::IService {
public:
    // The container constructs the service without arguments, so the constructor finds the
    // container here. It must be set before the first request, or the constructor dereferences
    // null.
    static ServiceContainer* container;
    NestingService() : inner(container->GetSingle<PlainService>()) {}
    std::shared_ptr<PlainService> inner;
};
ServiceContainer* NestingService::container = nullptr;

// Runs once for each suite that uses it while the registry lasts for the process, so registering a
// type again has to be accepted.
void RegisterTestTypes()
{
    Engine::RegisterEngineTypes();
    Engine::TypeRegistry& registry = Engine::TypeRegistry::Instance();
    registry.RegisterObject<Probe, Engine::Component>("ServiceContainerTestProbe");
    registry.RegisterObject<Maker, Engine::Component>("ServiceContainerTestMaker");
    registry.RegisterClass<SingleService>("ServiceContainerTestSingle").Attribute(ServiceAttribute(ServiceType::SINGLE));
    registry.RegisterClass<InstanceService>("ServiceContainerTestInstance")
        .Attribute(ServiceAttribute(ServiceType::INSTANCE));
    registry.RegisterClass<SectionService>("ServiceContainerTestSection")
        .Attribute(ServiceAttribute(ServiceType::SECTION));
    // Known to the registry but without an attribute, which Resolve must refuse just like a type
    // it has never seen.
    registry.RegisterClass<RegisteredUndeclared>("ServiceContainerTestRegisteredUndeclared");
}

// Two scenes with a probe each (the first also with a maker), one with none, and one with two.
void WriteScenes(const Engine::TemporaryFolder& folder)
{
    const char* probe = R"({"$type": "ServiceContainerTestProbe"})";
    folder.Write("scenes/A.json", std::string(R"({"$type": "Scene", "objects": [)") +
                                      R"({"name": "maker", "components": [{"$type": "ServiceContainerTestMaker"}]},)" +
                                      R"({"name": "a", "components": [)" + probe + "]}]}");
    folder.Write("scenes/B.json", std::string(R"({"$type": "Scene", "objects": [{"name": "b", "components": [)") +
                                      probe + "]}]}");
    folder.Write("scenes/Empty.json", R"({"$type": "Scene", "objects": [{"name": "nothing"}]})");
    folder.Write("scenes/Two.json", std::string(R"({"$type": "Scene", "objects": [)") +
                                        R"({"name": "first", "components": [)" + probe + "]}," +
                                        R"({"name": "second", "components": [)" + probe + "]}]}");
}

// The probe on the named object of the active scene.
Probe* ProbeOn(Engine::Application& application, const std::string& name)
{
    // Yields null when there is no active scene, no such object or no probe on it. A test that
    // expects a probe should therefore rule out null, or two nulls would compare equal.
    Engine::Scene* scene = application.Scenes().GetActiveScene();
    Engine::SceneObject* object = scene != nullptr ? scene->FindObject(name) : nullptr;
    return object != nullptr ? object->GetComponent<Probe>() : nullptr;
}

class ServiceContainerTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { RegisterTestTypes(); }

    void SetUp() override { WriteScenes(folder); }
    // The hook is static and may capture a test's locals, so it must not outlive the test.
    void TearDown() override { Maker::onAwake = nullptr; }

    // Starting is left to each test, because some need a container that exists before the
    // application. Calling it after a reset gives a second application on the same back-end and
    // folder.
    void StartApplication() { application.emplace(backend, folder.Path()); }
    void Load(const std::string& scene) { application->Scenes().LoadScene(scene); }

    Engine::TemporaryFolder folder;
    Engine::HeadlessBackend backend;
    // Declared last so that it is destroyed first, before the back-end and the folder it was built
    // on.
    std::optional<Engine::Application> application;
};

// What one kind of request hands out, as an identity to compare.
struct Lifetime {
    const char* name;
    // The pointers are erased to const void so that requests for different types fit in one table;
    // comparing them still compares objects.
    std::function<std::shared_ptr<const void>(ServiceContainer&)> request;
    bool sameWithinScene;
    bool sameAfterSceneChange;
};

TEST_F(ServiceContainerTest, EachRequestKeepsItsLifetimeAcrossASceneChange)
{
    // The two flags say whether a second request in the same scene, and one after a scene change,
    // give the first object again. A single service is true and true, a section service true and
    // false, an instance false and false.
    const Lifetime lifetimes[] = {
        {"GetSingle", [](ServiceContainer& c) { return c.GetSingle<PlainService>(); }, true, true},
        {"GetSingleBySection", [](ServiceContainer& c) { return c.GetSingleBySection<PlainService>(); }, true, false},
        {"GetInstance", [](ServiceContainer& c) { return c.GetInstance<PlainService>(); }, false, false},
        {"GetCommandBySection", [](ServiceContainer& c) { return c.GetCommandBySection<PlainCommand>(); }, true, false},
        {"Resolve SINGLE", [](ServiceContainer& c) { return c.Resolve<SingleService>(); }, true, true},
        {"Resolve INSTANCE", [](ServiceContainer& c) { return c.Resolve<InstanceService>(); }, false, false},
        {"Resolve SECTION", [](ServiceContainer& c) { return c.Resolve<SectionService>(); }, true, false},
    };
    StartApplication();
    Load("A");
    for (const Lifetime& lifetime : lifetimes) {
        SCOPED_TRACE(lifetime.name);
        // A container for each row, so that an entry stored by one kind of request cannot answer
        // another.
        ServiceContainer container;
        // Each identity is held, so a released object's address cannot come back as a new one.
        const std::shared_ptr<const void> first = lifetime.request(container);
        const std::shared_ptr<const void> again = lifetime.request(container);
        Load("B");
        const std::shared_ptr<const void> later = lifetime.request(container);
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first == again, lifetime.sameWithinScene);
        EXPECT_EQ(first == later, lifetime.sameAfterSceneChange);
        // Returns to the starting scene, so that loading B is a real change for the next row too.
        Load("A");
    }
}

TEST_F(ServiceContainerTest, ResolveAndGetSingleShareTheProcessWideEntry)
{
    ServiceContainer container;
    // Resolve reads SINGLE from the type's attribute and must then use the same entry as
    // GetSingle, not a second one.
    EXPECT_EQ(container.Resolve<SingleService>(), container.GetSingle<SingleService>());
}

TEST_F(ServiceContainerTest, ServicesMadeByAConstructorWhileBeingStoredAreKept)
{
    ServiceContainer container;
    NestingService::container = &container;
    // The constructor asks the same container for PlainService while this call is still making the
    // outer service. Both entries have to be stored, so the inner insertion must not upset the
    // outer one.
    const std::shared_ptr<NestingService> nesting = container.GetSingle<NestingService>();
    EXPECT_EQ(nesting->inner, container.GetSingle<PlainService>());
    EXPECT_EQ(nesting, container.GetSingle<NestingService>());
}

// The moment the container is made and first asked for something scene-scoped, relative to the
// application and its first scene.
enum class FirstUse { BeforeTheApplication, BeforeTheFirstLoad, DuringTheFirstLoad, AfterTheFirstLoad };

struct FirstUseCase {
    const char* name;
    FirstUse moment;
};

// Makes the test framework print a case by its name instead of its bytes.
void PrintTo(const FirstUseCase& use, std::ostream* out)
{
    *out << use.name;
}

class ServiceContainerFirstUseTest : public ServiceContainerTest, public ::testing::WithParamInterface<FirstUseCase> {};

TEST_P(ServiceContainerFirstUseTest, TheUnloadedScenesEntriesAreNeverHandedOutAgain)
{
    const FirstUse moment = GetParam().moment;
    // Optional, so that the container can be constructed at the moment the case chooses.
    std::optional<ServiceContainer> container;
    // The section request matters as much as the construction: it puts an entry in the container
    // before the scene changes that follow.
    auto makeAndUse = [&container] {
        container.emplace();
        container->GetSingleBySection<PlainService>();
    };
    if (moment == FirstUse::BeforeTheApplication) {
        makeAndUse();
    }
    StartApplication();
    if (moment == FirstUse::BeforeTheFirstLoad) {
        makeAndUse();
    }
    if (moment == FirstUse::DuringTheFirstLoad) {
        // The maker in scene A awakes inside LoadScene, so the container is made and used halfway
        // through the load.
        Maker::onAwake = makeAndUse;
    }
    Load("A");
    // Cleared so that a later awakening cannot replace the container under test.
    Maker::onAwake = nullptr;
    if (moment == FirstUse::AfterTheFirstLoad) {
        makeAndUse();
    }
    // Catches a hook that never ran, before the container is used below.
    ASSERT_TRUE(container.has_value());

    ASSERT_EQ(container->GetFromScene<Probe>(), ProbeOn(*application, "a"));
    // Held to the end, so that a new service cannot receive the old one's address and pass for it.
    const std::shared_ptr<PlainService> sectionA = container->GetSingleBySection<PlainService>();
    const std::shared_ptr<PlainCommand> commandA = container->GetCommandBySection<PlainCommand>();

    Load("B");
    EXPECT_EQ(container->GetFromScene<Probe>(), ProbeOn(*application, "b"));
    EXPECT_NE(container->GetSingleBySection<PlainService>(), sectionA);
    EXPECT_NE(container->GetCommandBySection<PlainCommand>(), commandA);

    Load("Empty");
    // This scene has no probe, so the answer must be null and not the one cached from B.
    EXPECT_EQ(container->GetFromScene<Probe>(), nullptr);
}

// The last argument turns the case names into test names, so they may hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(
    Moments, ServiceContainerFirstUseTest,
    ::testing::Values(FirstUseCase{"BeforeTheApplication", FirstUse::BeforeTheApplication},
                      FirstUseCase{"BeforeTheFirstLoad", FirstUse::BeforeTheFirstLoad},
                      FirstUseCase{"DuringTheFirstLoad", FirstUse::DuringTheFirstLoad},
                      FirstUseCase{"AfterTheFirstLoad", FirstUse::AfterTheFirstLoad}),
    [](const ::testing::TestParamInfo<FirstUseCase>& info) { return std::string(info.param.name); });

TEST_F(ServiceContainerTest, AComponentOfASceneThatWentUnnoticedIsNotHandedOut)
{
    // A second scene's unload ends the section; the first scene's unload then comes while the
    // container waits for a load, and the component cached in between belongs to it.
    StartApplication();
    ServiceContainer container;
    container.GetSingleBySection<PlainService>();
    Load("A");
    // Additive, so A and its probe stay loaded beside the new scene.
    application->Scenes().LoadScene("Empty", Engine::SceneManager::LoadMode::Additive);
    application->Scenes().UnloadScene(*application->Scenes().GetActiveScene());
    // Still found, so the scene that has gone is the one without the probe. The container now
    // caches a component of A.
    Engine::Ref<Probe> cached = container.GetFromScene<Probe>();
    ASSERT_NE(cached.Get(), nullptr);

    application->Scenes().UnloadScene(*application->Scenes().GetActiveScene());
    // The component went with its scene, which makes the container's cached reference dead as
    // well.
    ASSERT_TRUE(cached.IsNone());
    EXPECT_EQ(container.GetFromScene<Probe>(), nullptr);
}

TEST_F(ServiceContainerTest, ADestroyedCachedComponentIsSearchedForAgain)
{
    StartApplication();
    Load("Two");
    ServiceContainer container;
    Probe* first = ProbeOn(*application, "first");
    ASSERT_EQ(container.GetFromScene<Probe>(), first);

    // Destroys at once, not at the end of the frame, so "first" dangles from here on and is not
    // used again. No scene change happens, so the container has to notice the dead reference
    // itself.
    application->Scenes().GetActiveScene()->DestroyImmediate(first->GetSceneObject());
    EXPECT_EQ(container.GetFromScene<Probe>(), ProbeOn(*application, "second"));
}

TEST_F(ServiceContainerTest, AnAbsentComponentIsRememberedUntilTheSceneChanges)
{
    StartApplication();
    Load("Empty");
    ServiceContainer container;
    // The failed search is cached too, and the next request does not search again.
    ASSERT_EQ(container.GetFromScene<Probe>(), nullptr);

    Probe* added = application->Scenes().GetActiveScene()->FindObject("nothing")->AddComponent<Probe>();
    ASSERT_NE(added, nullptr);
    // A probe now exists, but the remembered absence still answers. Code that adds a component
    // late will not find it through the container until the scene changes.
    EXPECT_EQ(container.GetFromScene<Probe>(), nullptr);

    Load("A");
    EXPECT_EQ(container.GetFromScene<Probe>(), ProbeOn(*application, "a"));
}

struct SearchCase {
    const char* name;
    const char* objects; // the scene's "objects" array
    const char* expected; // the object holding the probe found, or nullptr for none
};

TEST_F(ServiceContainerTest, TheSearchTakesTheFirstProbeOnAnActiveObject)
{
    // An object counts as active only if its parents are too, so the child of an inactive parent
    // is passed over although it is not switched off itself. Children of active objects are
    // searched.
    const SearchCase cases[] = {
        {"inactive first", R"([{"name": "off", "active": false, "components": [{"$type": "ServiceContainerTestProbe"}]},
                              {"name": "on", "components": [{"$type": "ServiceContainerTestProbe"}]}])",
         "on"},
        {"under an inactive parent", R"([{"name": "parent", "active": false, "children": [
                                        {"name": "child", "components": [{"$type": "ServiceContainerTestProbe"}]}]}])",
         nullptr},
        {"a child", R"([{"name": "parent", "children": [
                          {"name": "child", "components": [{"$type": "ServiceContainerTestProbe"}]}]}])",
         "child"},
        {"none", R"([{"name": "plain"}])", nullptr},
    };
    StartApplication();
    int index = 0;
    for (const SearchCase& search : cases) {
        SCOPED_TRACE(search.name);
        // A file of its own for each case, Search0 and then Search1, so that each load reads that
        // case's objects.
        const std::string scene = "Search" + std::to_string(index++);
        folder.Write("scenes/" + scene + ".json",
                     std::string(R"({"$type": "Scene", "objects": )") + search.objects + "}");
        Load(scene);
        ServiceContainer container;
        Probe* expected = search.expected != nullptr ? ProbeOn(*application, search.expected) : nullptr;
        if (search.expected != nullptr) {
            // Without this, a misspelt object name would give null and agree with a search that
            // found nothing.
            ASSERT_NE(expected, nullptr);
        }
        EXPECT_EQ(container.GetFromScene<Probe>(), expected);
    }
}

TEST_F(ServiceContainerTest, ResolveRefusesATypeWithoutAServiceAttribute)
{
    // The messages contain the fully qualified type name, so renaming a class or its namespace
    // changes what is expected here.
    const struct {
        const char* name;
        std::function<void(ServiceContainer&)> resolve;
        const char* message;
    } cases[] = {
        {"not registered", [](ServiceContainer& c) { c.Resolve<Undeclared>(); },
         "Tarnwick::Framework::ServiceContainerTesting::Undeclared do not implements ServiceAttribute"},
        {"registered without one", [](ServiceContainer& c) { c.Resolve<RegisteredUndeclared>(); },
         "Tarnwick::Framework::ServiceContainerTesting::RegisteredUndeclared do not implements ServiceAttribute"},
    };
    for (const auto& refused : cases) {
        SCOPED_TRACE(refused.name);
        ServiceContainer container;
        try {
            refused.resolve(container);
            ADD_FAILURE() << "Resolve accepted a type without a ServiceAttribute";
        } catch (const std::runtime_error& error) {
            EXPECT_STREQ(error.what(), refused.message);
        }
    }
}

TEST_F(ServiceContainerTest, ARefusedTypeIsReadAgainOnceItDeclaresALifetime)
{
    ServiceContainer container;
    // The refusal must not be remembered, or the registration that follows would come too late.
    EXPECT_THROW(container.Resolve<DeclaredLater>(), std::runtime_error);
    Engine::TypeRegistry::Instance()
        .RegisterClass<DeclaredLater>("ServiceContainerTestDeclaredLater")
        .Attribute(ServiceAttribute(ServiceType::SINGLE));
    // Both calls succeed and agree, so the SINGLE lifetime declared in between is in force.
    EXPECT_EQ(container.Resolve<DeclaredLater>(), container.Resolve<DeclaredLater>());
}

TEST_F(ServiceContainerTest, AfterQuittingSceneChangesNoLongerEndTheSection)
{
    StartApplication();
    Load("A");
    ServiceContainer container;
    const std::shared_ptr<PlainService> section = container.GetSingleBySection<PlainService>();
    // After this the container no longer reacts to scene changes, so the load of B leaves the
    // section's entries in place.
    container.OnQuitting();
    Load("B");
    EXPECT_EQ(container.GetSingleBySection<PlainService>(), section);
}

TEST_F(ServiceContainerTest, TheNextApplicationStartsWithEmptySceneCaches)
{
    StartApplication();
    Load("A");
    ServiceContainer container;
    // Both services are held across the restart, so that comparing addresses afterwards is
    // meaningful.
    const std::shared_ptr<PlainService> section = container.GetSingleBySection<PlainService>();
    const std::shared_ptr<PlainService> single = container.GetSingle<PlainService>();
    ASSERT_NE(container.GetFromScene<Probe>(), nullptr);

    // Destroys the first application completely before the second is made; the container lives
    // through both.
    application.reset();
    StartApplication();
    Load("B");
    EXPECT_NE(container.GetSingleBySection<PlainService>(), section);
    // The single service belongs to the container and not to an application, so it survives where
    // the section service does not.
    EXPECT_EQ(container.GetSingle<PlainService>(), single);
    EXPECT_EQ(container.GetFromScene<Probe>(), ProbeOn(*application, "b"));
    // And it follows this application's scenes.
    const std::shared_ptr<PlainService> sectionB = container.GetSingleBySection<PlainService>();
    // A change inside the second application must end the section again, which shows that the
    // container attached itself to the new scene manager.
    Load("A");
    EXPECT_NE(container.GetSingleBySection<PlainService>(), sectionB);
}

TEST_F(ServiceContainerTest, AContainerGoneBeforeItsApplicationLeavesNothingBehind)
{
    StartApplication();
    Load("A");
    {
        ServiceContainer container;
        // The request makes the container start following the application's scenes before it is
        // destroyed.
        container.GetSingleBySection<PlainService>();
    }
    // The container's scene handlers stay in the scene manager and must do nothing now.
    Load("B");
    // There is nothing to compare here: the test passes if both the load and the shutdown get by
    // without touching the destroyed container.
    application.reset();
}

// First of its suite, so that the threads race to create the shared container.
#ifndef __EMSCRIPTEN__
TEST(ServiceContainerInstanceTest, ThreadsAskingAtOnceGetTheSameContainer)
{
    constexpr int threads = 8;
    // Holds each thread until the eight have arrived, so that their calls to Instance() overlap as
    // closely as possible.
    std::latch start(threads);
    std::vector<ServiceContainer*> seen(threads, nullptr);
    std::vector<std::thread> askers;
    for (int i = 0; i < threads; ++i) {
        askers.emplace_back([&start, &seen, i] {
            start.arrive_and_wait();
            // Each thread writes to its own slot of a vector sized beforehand, so the writes need
            // no lock.
            seen[static_cast<std::size_t>(i)] = &ServiceContainer::Instance();
        });
    }
    for (std::thread& asker : askers) {
        // The threads must have finished before their slots are read below.
        asker.join();
    }
    for (ServiceContainer* container : seen) {
        EXPECT_EQ(container, &ServiceContainer::Instance());
    }
}
#endif

TEST(ServiceContainerInstanceTest, IsOneContainer)
{
    EXPECT_EQ(&ServiceContainer::Instance(), &ServiceContainer::Instance());
}

TEST(ServiceContainerInstanceTest, GetServiceResolvesOnTheSharedContainer)
{
    // There is no fixture here to register the types, and GetService needs the attribute of
    // SingleService.
    RegisterTestTypes();
    EXPECT_EQ(ServiceContainer::GetService<SingleService>(), ServiceContainer::Instance().GetSingle<SingleService>());
}


} // namespace Tarnwick::Framework::ServiceContainerTesting
