/*
 * Checks how a text component turns a member of an asset into the text of a label. The component
 * reads the member, joins prefix, member text and suffix with single blanks, trims the ends and
 * writes the result to the label. PropertyTextUI and PropertyTextUILegacy build the same text but
 * differ in when they load by themselves: the first once at start, the second at each enabling.
 * The tests either let _autoLoad do this, or switch it off and call UpdateText or one of the
 * setters.
 */
#include "framework/conditions/PropertyTextUI.h"

#include "ConditionSceneTest.h"
#include "engine/log/LogCapture.h"
#include "engine/ui/TextLabel.h"
#include "framework/conditions/PropertyTextUILegacy.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace Tarnwick::Framework::ConditionTests {
namespace {

// prefix and sufix are pasted inside JSON strings, so special characters must arrive already
// escaped for JSON. label is raw JSON and may be null.
struct TextSpec {
    std::string type = "PropertyTextUI";
    std::string prefix;
    std::string sufix;
    std::string memberName = "count";
    bool autoLoad = true;
    std::string label = R"({"$ref": "#label"})";
};

std::string TextJson(const TextSpec& spec)
{
    return R"({"$type": ")" + spec.type + R"(", "_textComponent": )" + spec.label +
           R"(, "_dataObject": {"$ref": "values/Source.json"}, "_prefix": ")" + spec.prefix + R"(", "_sufix": ")" +
           spec.sufix + R"(", "_autoLoad": )" + (spec.autoLoad ? "true" : "false") +
           R"(, "_memberInfoSet": {"memberType": "FIELD", "memberName": ")" + spec.memberName + R"("}})";
}

class PropertyTextUITest : public ConditionSceneTest {
public:
    void SetUp() override
    {
        ConditionSceneTest::SetUp();
        Write("values/Source.json", R"({"$type": "TestConditionSource", "count": 12, "title": ""})");
    }

    std::string LabelText() { return Find<Engine::TextLabel>("Label").GetText(); }
};

TEST_F(PropertyTextUITest, ShowsTheMemberBetweenPrefixAndSuffixWithoutStrayBlanks)
{
    struct Case {
        const char* prefix;
        const char* sufix;
        const char* member;
        const char* text;
    };
    // The joining blanks are added around empty parts too and go away only at the ends: "Level",
    // "12" and "" join as "Level 12 " and become "Level 12". The prefix " Level " keeps its own
    // trailing blank next to the added one, hence the two blanks before 12.
    const Case cases[] = {
        {"Level", "", "count", "Level 12"},
        {"", "", "count", "12"},
        {"", "moves", "count", "12 moves"},
        {"Level", "of 20", "count", "Level 12 of 20"},
        // Only the ends are trimmed (the suffix is a tab, escaped for JSON).
        {" Level ", "\\t", "count", "Level  12"},
        {"Level", "", "title", "Level"},
        {"", "", "title", ""},
    };
    for (const Case& test : cases) {
        for (const char* type : {"PropertyTextUI", "PropertyTextUILegacy"}) {
            LoadSubject(TextJson({type, test.prefix, test.sufix, test.member}));
            EXPECT_EQ(LabelText(), test.text) << type << " \"" << test.prefix << "\" \"" << test.sufix << "\"";
        }
    }
}

TEST_F(PropertyTextUITest, TheTextReadsTheMemberOnceAtStartOrAtEachEnableAsTheKindSays)
{
    struct Case {
        const char* type;
        bool autoLoad;
        const char* atStart;
        const char* afterReenabling;
    };
    const Case cases[] = {
        {"PropertyTextUI", true, "12", "12"},
        {"PropertyTextUILegacy", true, "12", "13"},
        {"PropertyTextUI", false, "", ""},
        {"PropertyTextUILegacy", false, "", ""},
    };
    for (const Case& test : cases) {
        // The asset outlives the loaded scene, so the 13 left by the previous case has to be reset
        // before the load reads it.
        Asset<TestConditionSource>("values/Source.json")->count = 12;
        LoadSubject(TextJson({test.type, "", "", "count", test.autoLoad}));
        EXPECT_EQ(LabelText(), test.atStart) << test.type;
        Asset<TestConditionSource>("values/Source.json")->count = 13;
        Engine::SceneObject& subject = *app.Scenes().GetActiveScene()->FindObject("Subject");
        // Switching the object off and on enables the component again without a second start,
        // which separates the two kinds: only the legacy one picks up 13, and only with _autoLoad
        // on.
        subject.SetActive(false);
        subject.SetActive(true);
        app.RunFrame();
        EXPECT_EQ(LabelText(), test.afterReenabling) << test.type;
    }
}

TEST_F(PropertyTextUITest, ContentCanSetATextAnObjectsNameOrANumber)
{
    // With _autoLoad off, the label gets its text only from the methods invoked below.
    LoadSubject(TextJson({"PropertyTextUI", "Best:", "points", "count", false}));
    PropertyTextUIBase& text = Find<PropertyTextUIBase>("Subject");
    const Engine::TypeInfo& type = text.GetTypeInfo();
    struct Case {
        const char* method;
        Engine::Value argument;
        const char* shown;
    };
    // Each call replaces the middle part and keeps prefix and suffix. A null object gives an empty
    // middle, so both joining blanks remain in "Best:  points". UpdateText goes back to the
    // member, whose value is 12.
    const Case cases[] = {
        {"SetText", Engine::Value::Of(std::string("high")), "Best: high points"},
        {"SetTextFromInt", Engine::Value::Of(-40), "Best: -40 points"},
        {"SetTextFromObject", Engine::Value::Of(Engine::Ref<Engine::Object>(Asset<TestConditionSource>("values/Source.json"))),
         "Best: Source points"},
        {"SetTextFromObject", Engine::Value::Of(Engine::Ref<Engine::Object>()), "Best:  points"},
        {"UpdateText", Engine::Value(), "Best: 12 points"},
    };
    for (const Case& test : cases) {
        const Engine::MethodInfo* method = type.FindMethod(test.method);
        ASSERT_NE(method, nullptr) << test.method;
        // Invoke works on an instance of the type that owns the method, so the component is
        // converted to that type first.
        method->Invoke(method->Owner().InstanceOf(text), test.argument);
        EXPECT_EQ(LabelText(), test.shown) << test.method;
    }
}

TEST_F(PropertyTextUITest, WithoutALabelAnErrorNamesTheComponent)
{
    // Has to exist before the load, because _autoLoad causes the error while the subject is being
    // loaded.
    Engine::LogCapture log;
    LoadSubject(TextJson({"PropertyTextUI", "Level", "", "count", true, "null"}));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error,
                             "PropertyTextUI on \"Subject\" cannot show \"Level 12\": _textComponent is not set"));
}

TEST_F(PropertyTextUITest, AnUnregisteredMemberFailsTheUpdateAndLeavesTheText)
{
    LoadSubject(TextJson({"PropertyTextUI", "Level", "", "hidden", false}));
    // A known text, so that an untouched label can be told from a cleared one. The member has to
    // be read before the label is written.
    Find<Engine::TextLabel>("Label").SetText("before");
    EXPECT_THROW(Find<PropertyTextUIBase>("Subject").UpdateText(), std::invalid_argument);
    EXPECT_EQ(LabelText(), "before");
}

} // namespace
} // namespace Tarnwick::Framework::ConditionTests
