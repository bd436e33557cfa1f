/*
 * Checks how a notification record is read from JSON and how bad input is reported. Read wraps a
 * piece of JSON in a holder asset, loads it and returns the record inside, so each check goes
 * through the real asset loading. Good input is compared with a record built in code, and bad
 * input must raise a content error with the right position and message.
 */
#include "framework/notifications/NotificationScheduling.h"

#include "engine/reflection/ContentError.h"
#include "NotificationTestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace Tarnwick::Framework::NotificationTesting {
namespace {

class NotificationSchedulingContentTest : public NotificationTest {
protected:
    NotificationScheduling Read(const std::string& record)
    {
        // A new file name for each call keeps a later read from getting the holder that an earlier
        // one loaded.
        const std::string path = "holders/Holder" + std::to_string(++files) + ".json";
        Write(path, R"({"$type": "TestNotificationHolderSO", "record": )" + record + "}");
        return Load<NotificationHolderSO>(path)->record;
    }

    int files = 0;
};

TEST_F(NotificationSchedulingContentTest, ReadsEveryMemberWithTheFireTimeAsStoredDates)
{
    EXPECT_EQ(Read(R"({"Id": 7, "Title": "Come back", "Body": "Your puzzle waits", "Subtitle": "Level 12",
                      "Category": "daily", "FireTime": "2024|3|5|9|0|0"})"),
              Sample());
    // Members left out keep the values of a record built from the id alone.
    EXPECT_EQ(Read(R"({"Id": 3})"), NotificationScheduling(3));
}

TEST_F(NotificationSchedulingContentTest, RefusesWhatIsNotARecord)
{
    struct Case {
        const char* record;
        const char* path;
        const char* message;
    };
    // 2024 is a leap year, but 30 February still does not exist. An unknown key is named at its
    // own position, while a record that is no object is reported at the record itself.
    const Case cases[] = {
        {R"({"Id": 3, "FireTime": "2024|2|30|9|0|0"})", "/record/FireTime", "expected a date"},
        {R"({"Id": 3, "FireTime": 12})", "/record/FireTime", "expected a date"},
        {R"({"Id": 3, "When": "2024|3|5|9|0|0"})", "/record/When", "unknown field \"When\""},
        {R"([3])", "/record", "expected an object"},
    };
    for (const Case& c : cases) {
        try {
            Read(c.record);
            // Reached only when the load succeeds, which would otherwise let the case pass
            // unnoticed.
            ADD_FAILURE() << c.record << " was read";
        } catch (const Engine::ContentError& error) {
            EXPECT_EQ(error.JsonPath(), c.path) << c.record;
            // Looks for a part of the message, so the wording around it may change.
            EXPECT_NE(error.Message().find(c.message), std::string::npos) << c.record << ": " << error.Message();
        }
    }
}

} // namespace
} // namespace Tarnwick::Framework::NotificationTesting
