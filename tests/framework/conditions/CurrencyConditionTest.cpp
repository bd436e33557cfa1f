/*
 * Loads a CurrencyCondition from JSON into a scene and checks which outcome it sends to its
 * _onValidate callbacks. The fixture adds 10 to a currency service and writes an int value of 7,
 * and each test builds the subject's JSON from a ConditionSpec. Loading enables the subject, which
 * validates at once when _autoValidate is true; a direct Validate works either way. The callbacks
 * record into Calls(), which has to be emptied between steps.
 */
#include "framework/conditions/CurrencyCondition.h"

#include "ConditionSceneTest.h"
#include "framework/progress/CurrencyServiceSO.h"

#include <gtest/gtest.h>

#include <string>

namespace Tarnwick::Framework::ConditionTests {
namespace {

// An aggregate that the cases fill by position: {"GREATER"} replaces the comparison alone and the
// rest keep these defaults. Reordering the members would change what the cases mean without a
// compile error.
struct ConditionSpec {
    std::string comparation = "EQUALS";
    std::string currency = R"({"$ref": "services/Gems.json"})";
    std::string valueObject = R"({"$ref": "values/Price.json"})";
    bool autoValidate = true;
};

// currency and valueObject go in as raw JSON, so each can be a reference or null; comparation is
// placed inside quotes.
std::string ConditionJson(const ConditionSpec& spec)
{
    return R"({"$type": "CurrencyCondition", "_currencyService": )" + spec.currency + R"(, "_valueObject": )" +
           spec.valueObject + R"(, "_comparation": ")" + spec.comparation + R"(", "_autoValidate": )" +
           (spec.autoValidate ? "true" : "false") + R"(, "_onValidate": )" + RecorderEntries("Validated", true) + "}";
}

class CurrencyConditionTest : public ConditionSceneTest {
public:
    void SetUp() override
    {
        ConditionSceneTest::SetUp();
        Write("services/Gems.json", R"({"$type": "CurrencyServiceSO"})");
        Write("values/Price.json", R"({"$type": "TestIntValue", "value": 7})");
        Write("values/Source.json", R"({"$type": "TestConditionSource", "count": 7})");
        Asset<CurrencyServiceSO>("services/Gems.json")->Add(10);
    }
};

TEST_F(CurrencyConditionTest, ComparesTheAmountWithAnIntValueWhenEnabledAndWhenAsked)
{
    struct Case {
        const char* name;
        ConditionSpec spec;
        Strings whenEnabled;
        Strings whenAsked;
    };
    const std::string gems = R"({"$ref": "services/Gems.json"})";
    const Case cases[] = {
        {"more than the price", {"GREATER"}, {"validated true"}, {"validated true"}},
        {"not equal to the price", {"EQUALS"}, {"validated false"}, {"validated false"}},
        {"not validated when enabled", {"GREATER", gems, R"({"$ref": "values/Price.json"})", false}, {}, {"validated true"}},
        // A right operand that is no IValue<int> (though it holds the same number), or no currency
        // service: nothing is ever invoked.
        {"a value object that is no IValue<int>", {"GREATER", gems, R"({"$ref": "values/Source.json"})"}, {}, {}},
        {"no value object", {"GREATER", gems, "null"}, {}, {}},
        {"no currency service", {"GREATER", "null"}, {}, {}},
    };
    for (const Case& test : cases) {
        // Emptied before the load, because enabling the subject may already record a validation.
        Calls().clear();
        LoadSubject(ConditionJson(test.spec));
        EXPECT_EQ(Calls(), test.whenEnabled) << test.name;
        Calls().clear();
        Find<CurrencyCondition>("Subject").Validate();
        EXPECT_EQ(Calls(), test.whenAsked) << test.name;
    }
}

TEST_F(CurrencyConditionTest, ReadsBothOperandsAtEachValidation)
{
    // With _autoValidate off, only the three explicit calls are recorded: 10 <= 7 is false, 3 <= 7
    // is true, and 3 <= 2 is false again.
    LoadSubject(
        ConditionJson({"LESS_OR_EQUALS", R"({"$ref": "services/Gems.json"})", R"({"$ref": "values/Price.json"})", false}));
    CurrencyCondition& condition = Find<CurrencyCondition>("Subject");
    condition.Validate();
    Asset<CurrencyServiceSO>("services/Gems.json")->SetCurrent(Currency(3));
    condition.Validate();
    Asset<TestIntValue>("values/Price.json")->value = 2;
    condition.Validate();
    EXPECT_EQ(Calls(), (Strings{"validated false", "validated true", "validated false"}));
}

} // namespace
} // namespace Tarnwick::Framework::ConditionTests
