#pragma once

#include "engine/assets/AssetDatabase.h"
#include "engine/reflection/TypeRegistry.h"
#include "framework/notifications/MobileNotificationServiceSO.h"
#include "framework/notifications/NotificationScheduling.h"
#include "framework/notifications/NotificationTypes.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace Tarnwick::Framework {

// Test failures show records field by field.
inline void PrintTo(const NotificationScheduling& record, std::ostream* stream)
{
    *stream << "{" << record.Id << ", \"" << record.Title << "\", \"" << record.Body << "\", \"" << record.Subtitle
            << "\", \"" << record.Category << "\", " << record.FireTime << "}";
}

} // namespace Tarnwick::Framework

namespace Tarnwick::Framework::NotificationTesting {

// A notification service that keeps every record it receives, by kind.
class RecordingNotificationServiceSO final : public MobileNotificationServiceSO {
public:
    void Schedule(const NotificationScheduling& record) override { scheduled.push_back(record); }
    void Cancel(const NotificationScheduling& record) override { cancelled.push_back(record); }

    std::vector<NotificationScheduling> scheduled;
    std::vector<NotificationScheduling> cancelled;
};

// An asset with a record field, for reading records from content.
class NotificationHolderSO final : public Engine::AssetObject {
public:
    NotificationScheduling record;
};

inline void RegisterTestTypes()
{
    RegisterNotificationTypes();
    Engine::TypeRegistry& registry = Engine::TypeRegistry::Instance();
    registry.RegisterObject<RecordingNotificationServiceSO, MobileNotificationServiceSO>(
        "TestRecordingNotificationServiceSO");
    registry.RegisterObject<NotificationHolderSO, Engine::AssetObject>("TestNotificationHolderSO")
        .Field("record", &NotificationHolderSO::record);
}

// Content in a temporary folder with a device service "services/Device.json" and a recording one
// "services/Recording.json".
class NotificationTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { RegisterTestTypes(); }

    void SetUp() override
    {
        Write("services/Device.json", R"({"$type": "DeviceNotificationServiceSO"})");
        Write("services/Recording.json", R"({"$type": "TestRecordingNotificationServiceSO"})");
    }

    void Write(const std::string& path, const std::string& json) { folder.Write(path, json); }

    template <class T>
    Engine::Ref<T> Load(const std::string& path)
    {
        return database.Load<T>(path);
    }

    RecordingNotificationServiceSO& Recording() { return *Load<RecordingNotificationServiceSO>("services/Recording.json"); }

    // A full record: id 7, every text set, due on 5 March 2024 at 9:00.
    static NotificationScheduling Sample()
    {
        return NotificationScheduling(7, "Come back", "Your puzzle waits", "Level 12", "daily",
                                      DateTime(2024, 3, 5, 9, 0, 0));
    }

    Engine::TemporaryFolder folder;
    Engine::AssetDatabase database{folder.Path()};
};

} // namespace Tarnwick::Framework::NotificationTesting
