#include "framework/notifications/CustomNotificationSchedulingCommandSO.h"

#include "engine/reflection/TypeRegistry.h"
#include "framework/valuestate/ValueState.h"
#include "NotificationTestSupport.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace Tarnwick::Framework::NotificationTesting {
namespace {

// A text asset that notes, by its name, each time its value is read.
class NotedTextSO final : public ValueState<std::string> {
public:
    std::string GetValue() override
    {
        Reads().push_back(GetName());
        return ValueState<std::string>::GetValue();
    }

    static std::vector<std::string>& Reads()
    {
        static std::vector<std::string> reads;
        return reads;
    }
};

class CustomNotificationSchedulingCommandTest : public NotificationTest {
protected:
    static void SetUpTestSuite()
    {
        NotificationTest::SetUpTestSuite();
        Engine::TypeRegistry::Instance().RegisterObject<NotedTextSO, ValueState<std::string>>("TestNotedTextSO");
    }

    void SetUp() override
    {
        NotificationTest::SetUp();
        NotedTextSO::Reads().clear();
        for (const char* name : {"Title", "Subtitle", "Body", "Category"}) {
            Write(std::string("texts/") + name + ".json",
                  R"({"$type": "TestNotedTextSO", "data": "the )" + std::string(name) + R"("})");
        }
    }

    static std::string Texts()
    {
        return R"("_titleString": {"$ref": "texts/Title.json"}, "_subtitleString": {"$ref": "texts/Subtitle.json"},
            "_bodyString": {"$ref": "texts/Body.json"}, "_categoryString": {"$ref": "texts/Category.json"})";
    }
};

TEST_F(CustomNotificationSchedulingCommandTest, SchedulesTheIdWithItsOwnTextsAndTheDelayedFireTime)
{
    Write("commands/Custom.json", R"({"$type": "CustomNotificationSchedulingCommandSO",
        "_mobileNotificationService": {"$ref": "services/Recording.json"}, "_delaySeconds": 3600, )" + Texts() + "}");
    Load<CustomNotificationSchedulingCommandSO>("commands/Custom.json")->Execute(Sample());

    ASSERT_EQ(Recording().scheduled.size(), 1u);
    EXPECT_EQ(Recording().scheduled[0], NotificationScheduling(7, "the Title", "the Body", "the Subtitle", "the Category",
                                                               DateTime(2024, 3, 5, 10, 0, 0)));
    EXPECT_EQ(NotedTextSO::Reads(), (std::vector<std::string>{"Title", "Body", "Subtitle", "Category"}));
}

TEST_F(CustomNotificationSchedulingCommandTest, AMissingTextOrServiceSchedulesNothing)
{
    Write("commands/NoCategory.json", R"({"$type": "CustomNotificationSchedulingCommandSO",
        "_mobileNotificationService": {"$ref": "services/Recording.json"},
        "_titleString": {"$ref": "texts/Title.json"}, "_subtitleString": {"$ref": "texts/Subtitle.json"},
        "_bodyString": {"$ref": "texts/Body.json"}})");
    Write("commands/NoService.json", R"({"$type": "CustomNotificationSchedulingCommandSO", )" + Texts() + "}");
    for (const char* path : {"commands/NoCategory.json", "commands/NoService.json"}) {
        try {
            Load<CustomNotificationSchedulingCommandSO>(path)->Execute(Sample());
            ADD_FAILURE() << path << " scheduled";
        } catch (const std::logic_error& error) {
            EXPECT_NE(std::string(error.what()).find("is not set"), std::string::npos) << error.what();
        }
    }
    EXPECT_TRUE(Recording().scheduled.empty());
}

} // namespace
} // namespace Tarnwick::Framework::NotificationTesting
