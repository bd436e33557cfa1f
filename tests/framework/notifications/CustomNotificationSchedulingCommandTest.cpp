/*
 * Checks a command that schedules a notification with texts of its own in place of those it is
 * given. The texts are assets that may carry a translation key, and they are resolved in the
 * current language when the command executes. A recording service keeps what was scheduled, so the
 * tests can compare the whole entry or show that nothing arrived when a reference is unset.
 */
#include "framework/notifications/CustomNotificationSchedulingCommandSO.h"

#include "NotificationTestSupport.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace Tarnwick::Framework::NotificationTesting {
namespace {

// Four translatable texts: the title has the key "title", which the German table translates; the
// others have no key and read as their source texts.
class CustomNotificationSchedulingCommandTest : public NotificationTest {
protected:
    void SetUp() override
    {
        NotificationTest::SetUp();
        Write("keys/Title.json", R"({"$type": "StringValueSO", "data": "title"})");
        Write("codes/De.json", R"({"$type": "StringValueSO", "data": "de"})");
        // The current language is "de", and the set for the title's key has a pair for it. The
        // title therefore has to come out as "Komm bald wieder", and its source text "Come back"
        // would show that the translation was skipped.
        Write("services/Translations.json", R"({"$type": "DefaultInternationalizationServiceSO",
            "_currentIsoCode": "de", "_translationSets": [{"Key": {"$ref": "keys/Title.json"},
            "TranslationKeyPairs": [{"IsoCode": {"$ref": "codes/De.json"}, "Value": "Komm bald wieder"}]}]})");
        Write("texts/Title.json", R"({"$type": "StringInternationalizableValueSO", "data": "Come back",
            "_internationalizationKey": {"$ref": "keys/Title.json"},
            "_internationalizationService": {"$ref": "services/Translations.json"}})");
        // Each text contains its own name, such as "the Body", so two texts swapped by the command
        // would be noticed.
        for (const char* name : {"Subtitle", "Body", "Category"}) {
            Write(std::string("texts/") + name + ".json",
                  R"({"$type": "StringInternationalizableValueSO", "data": "the )" + std::string(name) + R"("})");
        }
    }

    // Returns bare JSON members without braces or a trailing comma, so callers put it last, after
    // a comma of their own, and close the object themselves.
    static std::string Texts()
    {
        return R"("_titleString": {"$ref": "texts/Title.json"}, "_subtitleString": {"$ref": "texts/Subtitle.json"},
            "_bodyString": {"$ref": "texts/Body.json"}, "_categoryString": {"$ref": "texts/Category.json"})";
    }
};

TEST_F(CustomNotificationSchedulingCommandTest, SchedulesTheIdWithItsOwnTextsInThePlayersLanguage)
{
    Write("commands/Custom.json", R"({"$type": "CustomNotificationSchedulingCommandSO",
        "_mobileNotificationService": {"$ref": "services/Recording.json"}, "_delaySeconds": 3600, )" + Texts() + "}");
    Load<CustomNotificationSchedulingCommandSO>("commands/Custom.json")->Execute(Sample());

    // Stops the test here if nothing was scheduled, because the next check reads the first
    // element.
    ASSERT_EQ(Recording().scheduled.size(), 1u);
    // The body comes before the subtitle in this constructor, unlike in the JSON above. The id 7
    // comes from the sample passed to Execute, as the command's JSON sets none.
    EXPECT_EQ(Recording().scheduled[0], NotificationScheduling(7, "Komm bald wieder", "the Body", "the Subtitle",
                                                               "the Category", DateTime(2024, 3, 5, 10, 0, 0)));
}

TEST_F(CustomNotificationSchedulingCommandTest, AMissingTextOrServiceSchedulesNothing)
{
    // Everything but the category is set, so an error can only come from that one text. It also
    // shows that a command with a working service schedules no incomplete notification.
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
            // Only the shared part of the message is compared, since the two commands lack
            // different references.
            EXPECT_NE(std::string(error.what()).find("is not set"), std::string::npos) << error.what();
        }
    }
    EXPECT_TRUE(Recording().scheduled.empty());
}

} // namespace
} // namespace Tarnwick::Framework::NotificationTesting
