/*
 * Exercises the device notification service on a platform where it shows nothing and only keeps
 * pending records and logs. Records go in through Schedule and leave through Cancel, with the id
 * as the key in both directions. The tests read the outcome from Pending or from the captured log
 * texts. A last test loads a service with Android settings and checks that content reaches its
 * getters.
 */
#include "framework/notifications/DeviceNotificationServiceSO.h"

#include "engine/log/LogCapture.h"
#include "NotificationTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Tarnwick::Framework::NotificationTesting {
namespace {

using Records = std::vector<NotificationScheduling>;

class DeviceNotificationServiceTest : public NotificationTest {
protected:
    // Loads by path on each call, and the tests rely on repeated calls reaching the same object:
    // the log test schedules through one call and cancels through the next, which must still find
    // the record.
    DeviceNotificationServiceSO& Device() { return *Load<DeviceNotificationServiceSO>("services/Device.json"); }

    // Records differ only in id, hour and title, so a replaced record can be told from the one it
    // replaced.
    static NotificationScheduling At(int id, int hour, const char* title = "")
    {
        return NotificationScheduling(id, title, "", "", "", DateTime(2024, 3, 5, hour, 0, 0));
    }
};

TEST_F(DeviceNotificationServiceTest, KeepsOnePendingRecordPerIdUntilItIsCancelled)
{
    const Engine::LogCapture quiet;
    DeviceNotificationServiceSO& device = Device();
    device.Schedule(At(1, 9));
    device.Schedule(At(2, 10));
    // Reuses id 1 with another hour and title. The new record takes the place of the 9:00 one
    // instead of joining it, and it still comes before id 2.
    device.Schedule(At(1, 11, "later"));
    EXPECT_EQ(device.Pending(), (Records{At(1, 11, "later"), At(2, 10)}));

    // Only the id is filled in, which is enough to find the pending record with its hour and
    // title.
    device.Cancel(NotificationScheduling(1));
    EXPECT_EQ(device.Pending(), Records{At(2, 10)});
    // A second cancel of the same id finds nothing and must leave the record of id 2 alone.
    device.Cancel(NotificationScheduling(1));
    EXPECT_EQ(device.Pending(), Records{At(2, 10)});
}

TEST_F(DeviceNotificationServiceTest, LogsWhatItWouldPostAndWhatIsCancelled)
{
    // Has to exist before the first call below, or the entries of that call would not be captured.
    Engine::LogCapture capture;
    Device().Schedule(At(7, 9, "Come back"));
    Device().Cancel(NotificationScheduling(7));
    // Id 8 was never scheduled, which gives the other cancel message rather than an error.
    Device().Cancel(NotificationScheduling(8));

    std::vector<std::string> texts;
    for (const Engine::LogEntry& entry : capture.Entries()) {
        texts.push_back(entry.text);
    }
    // Compares the whole list, so an extra message, a missing one or a changed order fails as well
    // as a changed wording.
    EXPECT_EQ(texts, (std::vector<std::string>{
                         "Notification 7 \"Come back\" scheduled for 2024-03-05 09:00:00.000000 (not shown: no "
                         "notification centre on this platform)",
                         "Notification 7 cancelled", "Notification 8 cancelled: none was scheduled"}));
}

TEST_F(DeviceNotificationServiceTest, ReadsItsAndroidChannelFromContent)
{
    Write("services/Android.json", R"({"$type": "DeviceNotificationServiceSO", "_initializeAndroid": true,
        "_androidConfig": {"ChannelId": "daily", "ChannelName": "Daily puzzle", "Description": "A reminder a day"}})");
    const DeviceNotificationServiceSO& device = *Load<DeviceNotificationServiceSO>("services/Android.json");
    EXPECT_TRUE(device.InitializeAndroid());
    EXPECT_EQ(device.GetAndroidConfig(), (AndroidConfig{"daily", "Daily puzzle", "A reminder a day"}));
    // Reading the channel settings must not create a pending record.
    EXPECT_TRUE(device.Pending().empty());
    EXPECT_STREQ(DeviceNotificationServiceSO::AndroidPermissionStr, "android.permission.POST_NOTIFICATIONS");
}

} // namespace
} // namespace Tarnwick::Framework::NotificationTesting
