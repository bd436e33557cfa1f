/*
 * Checks that the review asset passes each request to its back-end, and that it logs a warning
 * instead of failing when it has none. One test runs the back-ends that content can name and reads
 * their log lines, and the other installs a counting back-end from code.
 */
#include "framework/review/RequestReviewServiceSO.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/log/LogCapture.h"
#include "framework/review/ReviewTypes.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace Tarnwick::Framework {
namespace {

// Replaces logging with a counter, so the number of forwarded requests can be read directly.
class CountingReviewService final : public IRequestReviewService {
public:
    void RequestReview() override { ++requests; }
    int requests = 0;
};

class RequestReviewServiceTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { RegisterReviewTypes(); }

    // Writes and loads a new service file on each call. The members follow the type in the JSON,
    // so they must be empty or start with a comma.
    RequestReviewServiceSO& Service(const std::string& members)
    {
        const std::string path = "Review" + std::to_string(++files) + ".json";
        folder.Write(path, R"({"$type": "RequestReviewServiceSO")" + members + "}");
        return *database.Load<RequestReviewServiceSO>(path);
    }

    Engine::TemporaryFolder folder;
    Engine::AssetDatabase database{folder.Path()};
    int files = 0;
};

TEST_F(RequestReviewServiceTest, EachBackEndSaysWhatItWouldAsk)
{
    struct Case {
        const char* members;
        Engine::LogLevel level;
        const char* text;
    };
    const Case cases[] = {
        {R"(, "_requestService": {"$type": "MobileReviewRequestService"})", Engine::LogLevel::Info,
         "Review requested: no store on this platform"},
        {R"(, "_requestService": {"$type": "IOSReviewRequestService"})", Engine::LogLevel::Info,
         "Review requested (iOS): no App Store on this platform"},
        {"", Engine::LogLevel::Warning, "no _requestService is set; the review request is dropped"},
    };
    for (const Case& c : cases) {
        RequestReviewServiceSO& service = Service(c.members);
        // Started after the service has loaded, so that the messages counted below come from the
        // request alone.
        Engine::LogCapture capture;
        service.RequestReview();
        // Requires a single entry, so that an extra message beside the expected one also fails.
        EXPECT_EQ(capture.Entries().size(), 1u) << c.members;
        EXPECT_TRUE(capture.Contains(c.level, c.text)) << c.members;
    }
}

TEST_F(RequestReviewServiceTest, ForwardsEachRequestToTheBackEndCodeInstalls)
{
    RequestReviewServiceSO& service = Service(R"(, "_requestService": {"$type": "MobileReviewRequestService"})");
    auto backend = std::make_shared<CountingReviewService>();
    // Takes the place of the back-end the content named; two requests counted below mean that
    // neither went elsewhere.
    service.SetBackend(backend);
    service.RequestReview();
    service.RequestReview();
    EXPECT_EQ(backend->requests, 2);
}

} // namespace
} // namespace Tarnwick::Framework
