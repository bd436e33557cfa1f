/*
 * Tests the commands that turn a notification record into calls on a notification service. The
 * scheduling command adds its delay to the fire time of the record and passes the result on, and
 * the cancelling command passes on just the id. Both write into the recording service, whose two
 * lists the tests inspect afterwards. The commands are built from JSON, so the service reference
 * and the delay are read from content too, and the last test drives a command through an event
 * channel.
 */
#include "framework/notifications/CancelNotificationSchedulingCommandSO.h"
#include "framework/notifications/NotificationSchedulingCommandSO.h"
#include "framework/notifications/NotificationSchedulingEventSO.h"

#include "NotificationTestSupport.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace Tarnwick::Framework::NotificationTesting {
namespace {

class NotificationCommandsTest : public NotificationTest {
protected:
    // A scheduling command file over the recording service with the given delay.
    NotificationSchedulingCommandSO& Scheduler(const std::string& delay)
    {
        // The counter gives each call its own path, Schedule1.json, then Schedule2.json and so on,
        // so that a new delay is read from a new file and not from a command already loaded under
        // an old path.
        const std::string path = "commands/Schedule" + std::to_string(++commands) + ".json";
        // The delay is pasted in without quotes, so the argument must be the text of a JSON number
        // such as 0.5 or -60.
        Write(path, R"({"$type": "NotificationSchedulingCommandSO",
            "_mobileNotificationService": {"$ref": "services/Recording.json"}, "_delaySeconds": )" + delay + "}");
        return *Load<NotificationSchedulingCommandSO>(path);
    }

    int commands = 0;
};

TEST_F(NotificationCommandsTest, SchedulesTheRecordItsDelayAfterTheRecordsFireTime)
{
    struct Case {
        const char* delay;
        DateTime expected;
    };
    // The record is due at 9:00, so 3600 gives 10:00, 86400 the same hour a day later and -60
    // gives 8:59. The half second lands in the microseconds as 500000.
    const Case cases[] = {
        {"3600", DateTime(2024, 3, 5, 10, 0, 0)},
        {"0", DateTime(2024, 3, 5, 9, 0, 0)},
        {"86400", DateTime(2024, 3, 6, 9, 0, 0)},
        {"-60", DateTime(2024, 3, 5, 8, 59, 0)},
        {"0.5", DateTime(2024, 3, 5, 9, 0, 0, 500000)},
    };
    for (const Case& c : cases) {
        // The recording service outlives one pass of the loop, so without this the second case
        // would find two records.
        Recording().scheduled.clear();
        Scheduler(c.delay).Execute(Sample());

        // Starting from the full sample and changing only the time shows that the id and all texts
        // pass through unaltered.
        NotificationScheduling expected = Sample();
        expected.FireTime = c.expected;
        ASSERT_EQ(Recording().scheduled.size(), 1u) << c.delay;
        EXPECT_EQ(Recording().scheduled[0], expected) << "delay " << c.delay;
    }
}

TEST_F(NotificationCommandsTest, AFireTimeMovedOutOfTheCalendarSchedulesNothing)
{
    NotificationScheduling late = Sample();
    late.FireTime = DateTime(9999, 12, 31, 23, 0, 0);
    // 23:00 on the last day of year 9999 plus an hour would be midnight in year 10000. The
    // exception from the shift reaches the caller.
    EXPECT_THROW(Scheduler("3600").Execute(late), std::out_of_range);
    // The new time is worked out before the service is called, so a failed shift leaves no record
    // behind.
    EXPECT_TRUE(Recording().scheduled.empty());
}

TEST_F(NotificationCommandsTest, CancelPassesARecordHoldingOnlyTheId)
{
    Write("commands/Cancel.json", R"({"$type": "CancelNotificationSchedulingCommandSO",
        "_mobileNotificationService": {"$ref": "services/Recording.json"}})");
    // The sample carries texts and a fire time, none of which may reach the service.
    Load<CancelNotificationSchedulingCommandSO>("commands/Cancel.json")->Execute(Sample());

    ASSERT_EQ(Recording().cancelled.size(), 1u);
    EXPECT_EQ(Recording().cancelled[0], NotificationScheduling(7));
    // The 9:00 of the sample is gone and the default time stands in its place.
    EXPECT_EQ(Recording().cancelled[0].FireTime, DateTime());
    EXPECT_TRUE(Recording().scheduled.empty());
}

TEST_F(NotificationCommandsTest, CommandsWithoutAServiceFail)
{
    Write("commands/BareSchedule.json", R"({"$type": "NotificationSchedulingCommandSO", "_delaySeconds": 5})");
    Write("commands/BareCancel.json", R"({"$type": "CancelNotificationSchedulingCommandSO"})");
    // With no service reference in the file, Execute must throw instead of dropping the
    // notification silently.
    EXPECT_THROW(Load<NotificationSchedulingCommandSO>("commands/BareSchedule.json")->Execute(Sample()), std::logic_error);
    EXPECT_THROW(Load<CancelNotificationSchedulingCommandSO>("commands/BareCancel.json")->Execute(Sample()),
                 std::logic_error);
}

TEST_F(NotificationCommandsTest, AChannelFeedsTheCommandsThroughContent)
{
    Write("commands/Schedule.json", R"({"$type": "NotificationSchedulingCommandSO",
        "_mobileNotificationService": {"$ref": "services/Recording.json"}, "_delaySeconds": 60})");
    Write("events/Notify.json", R"({"$type": "NotificationSchedulingEventSO", "onDispatchWithData": {"entries": [
        {"target": {"$ref": "commands/Schedule.json"}, "method": "Execute", "mode": "payload"}]}})");
    // The payload mode hands the dispatched record to Execute, so the path runs from channel to
    // command to recording service. The delay of 60 moves 9:00 to 9:01.
    Load<NotificationSchedulingEventSO>("events/Notify.json")->Dispatch(Sample());

    ASSERT_EQ(Recording().scheduled.size(), 1u);
    EXPECT_EQ(Recording().scheduled[0].FireTime, DateTime(2024, 3, 5, 9, 1, 0));
}

} // namespace
} // namespace Tarnwick::Framework::NotificationTesting
