/*
 * Checks that the remote-config asset hands its calls to whatever back-end it holds, and that it
 * answers "not ready" and "not found" when it has none. Services are loaded from small JSON files,
 * with the back-end either named in the content or installed afterwards by SetBackend. A failed
 * look-up has to clear its output as well as return false, which the look-up helper checks for the
 * four value types together. The last test covers content that names its back-end wrongly.
 */
#include "framework/remoteconfig/RemoteConfigsServiceSO.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/reflection/ContentError.h"
#include "framework/remoteconfig/RemoteConfigTypes.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

namespace Tarnwick::Framework {
namespace {

// A back-end that is ready and holds one value of each type, under "text", "count", "flag" and
// "ratio"; it counts its initialisations.
class StubRemoteConfigService final : public IRemoteConfigService {
public:
    void Initialize() override { ++initializations; }
    bool IsReady() override { return true; }
    // The type of the output picks the overload, so a key answers for one type alone: "text" asked
    // for as an int is not found. The literal is wrapped in std::string because stored and value
    // must deduce the same T.
    bool TryGetValue(const std::string& key, std::string& value) override { return Answer(key, "text", std::string("hello"), value); }
    bool TryGetValue(const std::string& key, int& value) override { return Answer(key, "count", 12, value); }
    bool TryGetValue(const std::string& key, bool& value) override { return Answer(key, "flag", true, value); }
    bool TryGetValue(const std::string& key, float& value) override { return Answer(key, "ratio", 0.25f, value); }

    int initializations = 0;

private:
    template <class T>
    static bool Answer(const std::string& key, const char* held, T stored, T& value)
    {
        // A miss overwrites the output with T{}, which is an empty string, 0, false or 0.0f.
        value = key == held ? stored : T{};
        return key == held;
    }
};

// The four look-ups with their outputs filled with something else first, so that a look-up that
// leaves its output alone shows.
struct Lookups {
    std::string text = "stale";
    int count = -7;
    bool flag = true;
    float ratio = 9.5f;
    bool found[4] = {true, true, true, true};

    // Asks for the same key in the four types, each with its own output and its own slot in found.
    static Lookups Of(RemoteConfigsServiceSO& service, const std::string& key)
    {
        Lookups lookups;
        lookups.found[0] = service.TryGetValue(key, lookups.text);
        lookups.found[1] = service.TryGetValue(key, lookups.count);
        lookups.found[2] = service.TryGetValue(key, lookups.flag);
        lookups.found[3] = service.TryGetValue(key, lookups.ratio);
        return lookups;
    }

    // Expects both halves of a miss: false returned, and the stale value replaced by the type's
    // zero value.
    void ExpectNothing(const std::string& label) const
    {
        for (bool answered : found) {
            EXPECT_FALSE(answered) << label;
        }
        EXPECT_EQ(text, "") << label;
        EXPECT_EQ(count, 0) << label;
        EXPECT_FALSE(flag) << label;
        EXPECT_EQ(ratio, 0.0f) << label;
    }
};

class RemoteConfigsServiceTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { RegisterRemoteConfigTypes(); }

    // Loads a service from a new file. The members are pasted right after the type, so they must
    // be empty or begin with a comma.
    RemoteConfigsServiceSO& Service(const std::string& members)
    {
        // The counter gives each call its own path, Service1.json and then Service2.json, so the
        // services of one test do not share an asset.
        const std::string path = "Service" + std::to_string(++files) + ".json";
        folder.Write(path, R"({"$type": "RemoteConfigsServiceSO")" + members + "}");
        // The reference outlives the Ref returned here, so it relies on the database to keep the
        // asset loaded.
        return *database.Load<RemoteConfigsServiceSO>(path);
    }

    // Declared before the database, whose initialiser asks the folder for its path.
    Engine::TemporaryFolder folder;
    Engine::AssetDatabase database{folder.Path()};
    int files = 0;
};

TEST_F(RemoteConfigsServiceTest, WithoutAReadyBackEndNothingIsReadyAndNothingIsFound)
{
    const std::map<std::string, std::string> cases = {
        {"no back-end", ""},
        {"a null back-end", R"(, "_remoteConfigService": null)"},
        {"the fake back-end", R"(, "_remoteConfigService": {"$type": "FakeRemoteConfigService"})"},
    };
    for (const auto& [label, members] : cases) {
        RemoteConfigsServiceSO& service = Service(members);
        // Initialising without a usable back-end must be harmless; an exception here would fail
        // the test.
        service.Initialize();
        EXPECT_FALSE(service.IsReady()) << label;
        Lookups::Of(service, "text").ExpectNothing(label);
    }
}

TEST_F(RemoteConfigsServiceTest, ForwardsEveryCallToItsBackEnd)
{
    RemoteConfigsServiceSO& service = Service("");
    auto backend = std::make_shared<StubRemoteConfigService>();
    // The test keeps its own pointer to the back-end so that it can read the counter after the
    // service has used it.
    service.SetBackend(backend);

    service.Initialize();
    EXPECT_EQ(backend->initializations, 1);
    EXPECT_TRUE(service.IsReady());
    std::string text;
    int count = 0;
    bool flag = false;
    float ratio = 0.0f;
    EXPECT_TRUE(service.TryGetValue("text", text));
    EXPECT_TRUE(service.TryGetValue("count", count));
    EXPECT_TRUE(service.TryGetValue("flag", flag));
    EXPECT_TRUE(service.TryGetValue("ratio", ratio));
    EXPECT_EQ(text, "hello");
    EXPECT_EQ(count, 12);
    EXPECT_TRUE(flag);
    EXPECT_EQ(ratio, 0.25f);
    // A miss in the back-end has to reach the caller with the outputs cleared, just as when there
    // is no back-end.
    Lookups::Of(service, "missing").ExpectNothing("a key the back-end does not hold");

    // Installing null takes the back-end away again, and the service falls back to "not ready".
    service.SetBackend(nullptr);
    EXPECT_FALSE(service.IsReady());
}

TEST_F(RemoteConfigsServiceTest, AnUnknownBackEndFailsTheLoadNamingTheKnownOnes)
{
    folder.Write("Bad.json", R"({"$type": "RemoteConfigsServiceSO", "_remoteConfigService": {"$type": "Firebase"}})");
    // Here the name is right but the shape is wrong: a bare string stands where an object with a
    // $type is expected.
    folder.Write("Shape.json", R"({"$type": "RemoteConfigsServiceSO", "_remoteConfigService": "FakeRemoteConfigService"})");
    try {
        database.Load<RemoteConfigsServiceSO>("Bad.json");
        ADD_FAILURE() << "an unknown back-end was accepted";
    } catch (const Engine::ContentError& error) {
        // The path leads to the $type inside the member, so the author of the content is sent to
        // the exact value to change.
        EXPECT_EQ(error.JsonPath(), "/_remoteConfigService/$type");
        EXPECT_EQ(error.Message(), "no back-end is named \"Firebase\" (known: FakeRemoteConfigService)");
    }
    EXPECT_THROW(database.Load<RemoteConfigsServiceSO>("Shape.json"), Engine::ContentError);
}

} // namespace
} // namespace Tarnwick::Framework
