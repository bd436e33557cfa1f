/*
 * Checks the GUID type and the value that stores a GUID as text for content. A Guid holds 16 bytes
 * and converts to and from the hyphenated form, and a GuidValue wraps that text and gives the
 * parsed Guid on reading. The last test takes the whole way from a JSON asset through the
 * registered type to the parsed value. Text that is no GUID reads as the empty one and is reported
 * in the log.
 */
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AssetObject.h"
#include "engine/log/LogCapture.h"
#include "engine/reflection/TypeRegistry.h"
#include "framework/valuestate/Guid.h"
#include "framework/valuestate/GuidValue.h"
#include "framework/valuestate/ValueStateTypes.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <string>

namespace Tarnwick::Framework {
namespace {

constexpr const char* kText = "00112233-4455-6677-8899-aabbccddeeff";

Guid Sample()
{
    // The bytes appear in the text in exactly this order, with no swapping in the first three
    // groups.
    return Guid(Guid::Bytes{0x00, 0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77, 0x88, 0x99, 0xaa, 0xbb, 0xcc, 0xdd, 0xee, 0xff});
}

TEST(GuidTest, TheTextFormIsLowerCaseAndHyphenated)
{
    EXPECT_EQ(Sample().ToString(), kText);
    EXPECT_EQ(Guid().ToString(), "00000000-0000-0000-0000-000000000000");
}

TEST(GuidTest, TryParseReadsTheUsualFormsAndRefusesOthers)
{
    struct Case {
        const char* text;
        bool parses;
    };
    // Hyphens must be in their places or absent altogether, and braces must come as a pair. The
    // entry starting with "0011223-" has the right length and fails only because its first hyphen
    // is one place too early.
    const Case cases[] = {
        {"00112233-4455-6677-8899-aabbccddeeff", true},
        {"00112233-4455-6677-8899-AABBCCDDEEFF", true},
        {"{00112233-4455-6677-8899-aabbccddeeff}", true},
        {"00112233445566778899aabbccddeeff", true},
        {"", false},
        {"00112233-4455-6677-8899-aabbccddeef", false},
        {"00112233-4455-6677-8899-aabbccddeeffa", false},
        {"0011223-34455-6677-8899-aabbccddeeff", false},
        {"00112233-4455-6677-8899-aabbccddeefg", false},
        {"{00112233-4455-6677-8899-aabbccddeeff", false},
        {"00112233 4455 6677 8899 aabbccddeeff", false},
    };
    for (const Case& test : cases) {
        // Starts with the sample value, so a failed parse has to clear it to pass the check below.
        Guid read = Sample();
        EXPECT_EQ(Guid::TryParse(test.text, read), test.parses) << test.text;
        EXPECT_EQ(read, test.parses ? Sample() : Guid()) << test.text;
    }
}

TEST(GuidTest, NewGuidsAreRandomVersionFourAndReadBackFromTheirText)
{
    const Guid first = Guid::NewGuid();
    const Guid second = Guid::NewGuid();
    EXPECT_NE(first, second);
    // The upper half of byte 6 holds the version, 4 for random GUIDs. The top two bits of byte 8
    // must be 10, the standard variant: 0x9c & 0xC0, for example, gives 0x80.
    EXPECT_EQ(first.GetBytes()[6] >> 4, 4);
    EXPECT_EQ(first.GetBytes()[8] & 0xC0, 0x80);
    Guid read;
    ASSERT_TRUE(Guid::TryParse(first.ToString(), read));
    EXPECT_EQ(read, first);
}

TEST(GuidValueTest, BuiltFromAGuidItParsesItsTextOnTheFirstRead)
{
    const GuidValue value(Sample());
    EXPECT_EQ(value.GetStringValue(), kText);
    EXPECT_EQ(value.GetValue(), Sample());
    // Both conversions are implicit, so the value can be used directly where a Guid or its text is
    // expected.
    const Guid converted = value;
    const std::string text = value;
    EXPECT_EQ(converted, Sample());
    EXPECT_EQ(text, kText);
}

TEST(GuidValueTest, WritingTheValueSetsTheText)
{
    GuidValue value;
    // A value that was never set reads as the empty GUID.
    EXPECT_TRUE(value.GetValue().IsEmpty());
    value.SetValue(Sample());
    EXPECT_EQ(value.GetStringValue(), kText);
    EXPECT_EQ(value.GetValue(), Sample());
}

// An asset carrying a GuidValue, as content holds one.
class Identified : public Engine::AssetObject {
public:
    GuidValue id;
};

TEST(GuidValueTest, ContentGivesTheTextAndATextThatIsNoGuidReadsEmptyWithAWarning)
{
    RegisterValueStateTypes();
    // The asset needs a registered type name and field before the database can build it from JSON.
    // The field's own type is registered first, by the call above.
    Engine::TypeRegistry::Instance().RegisterObject<Identified, Engine::AssetObject>("TestIdentified").Field(
        "id", &Identified::id);
    Engine::TemporaryFolder folder;
    folder.Write("good.json", std::string(R"({"$type": "TestIdentified", "id": {"_value": ")") + kText + "\"}}");
    folder.Write("bad.json", R"({"$type": "TestIdentified", "id": {"_value": "not-a-guid"}})");
    Engine::AssetDatabase database(folder.Path());

    EXPECT_EQ(database.Load<Identified>("good.json")->id.GetValue(), Sample());

    Engine::LogCapture capture;
    // The bad text does not make the load fail. The asset arrives and only its id is empty.
    EXPECT_TRUE(database.Load<Identified>("bad.json")->id.GetValue().IsEmpty());
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Warning, "\"not-a-guid\" is not a GUID"));
}

} // namespace
} // namespace Tarnwick::Framework
