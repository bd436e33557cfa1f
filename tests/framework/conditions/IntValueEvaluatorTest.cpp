/*
 * Runs an IntValueEvaluator loaded from JSON against a TestConditionSource asset and checks which
 * callbacks it invokes. An evaluation finds a member of the asset by kind and name, reads it as an
 * int and compares it with _value; the result goes to _onValidate first, then _onPass or _onFail
 * runs. This happens on enabling when _autoValidate is true, and on a call of Evaluate or
 * Validate. A member that yields no int throws std::invalid_argument before any callback runs, so
 * those tests switch _autoValidate off and call Evaluate themselves.
 */
#include "framework/conditions/IntValueEvaluator.h"

#include "ConditionSceneTest.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace Tarnwick::Framework::ConditionTests {
namespace {

// Filled by position, so the member order matters: {"FIELD", "count", "GREATER", 3} reads the
// field count and tests count > 3, with the rest left at their defaults.
struct EvaluatorSpec {
    std::string memberType = "FIELD";
    std::string memberName = "count";
    std::string comparation = "EQUALS";
    int value = 0;
    bool autoValidate = true;
    std::string valueObject = R"({"$ref": "values/Source.json"})";
};

// Only the Validated entries carry the outcome; Pass and Fail record a bare word. valueObject goes
// in unquoted, which lets a test give null.
std::string EvaluatorJson(const EvaluatorSpec& spec)
{
    return R"({"$type": "IntValueEvaluator", "_valueObject": )" + spec.valueObject + R"(, "_memberInfoSet": {"memberType": ")" +
           spec.memberType + R"(", "memberName": ")" + spec.memberName + R"("}, "_comparation": ")" + spec.comparation +
           R"(", "_value": )" + std::to_string(spec.value) + R"(, "_autoValidate": )" + (spec.autoValidate ? "true" : "false") +
           R"(, "_onValidate": )" + RecorderEntries("Validated", true) + R"(, "_onPass": )" + RecorderEntries("Pass") +
           R"(, "_onFail": )" + RecorderEntries("Fail") + "}";
}

class IntValueEvaluatorTest : public ConditionSceneTest {
public:
    void SetUp() override
    {
        ConditionSceneTest::SetUp();
        Write("values/Source.json",
              R"({"$type": "TestConditionSource", "count": 5, "big": 7, "ratio": 2.5, "title": "five", "ready": true})");
    }
};

TEST_F(IntValueEvaluatorTest, WhenEnabledReadsTheMemberComparesAndInvokesTheOutcomeThenPassOrFail)
{
    struct Case {
        const char* name;
        EvaluatorSpec spec;
        Strings calls;
    };
    const Strings passed{"validated true", "pass"};
    const Strings failed{"validated false", "fail"};
    // The member is the left operand: with count at 5, GREATER against 3 passes and LESS_OR_EQUALS
    // against 3 fails.
    const Case cases[] = {
        {"a field above the value, GREATER", {"FIELD", "count", "GREATER", 3}, passed},
        {"a field above the value, LESS_OR_EQUALS", {"FIELD", "count", "LESS_OR_EQUALS", 3}, failed},
        {"a property equal to the value", {"PROPERTY", "Count", "EQUALS", 5}, passed},
        {"a method equal to the value, NOT_EQUALS", {"METHOD", "Count", "NOT_EQUALS", 5}, failed},
        {"a 64-bit field that fits an int", {"FIELD", "big", "EQUAL_OR_GREATER", 7}, passed},
        {"not validated when enabled", {"FIELD", "count", "EQUALS", 5, false}, {}},
    };
    for (const Case& test : cases) {
        Calls().clear();
        LoadSubject(EvaluatorJson(test.spec));
        EXPECT_EQ(Calls(), test.calls) << test.name;
    }
}

TEST_F(IntValueEvaluatorTest, EvaluateAndValidateCanBeCalledAgainAndReadTheMemberAnew)
{
    LoadSubject(EvaluatorJson({"FIELD", "count", "GREATER", 5, false}));
    IntValueEvaluator& evaluator = Find<IntValueEvaluator>("Subject");
    evaluator.Evaluate();
    // Changes the asset behind the evaluator that is already loaded. 5 > 5 has failed and 6 > 5
    // passes, which a value remembered from the first call could not give.
    Asset<TestConditionSource>("values/Source.json")->count = 6;
    evaluator.Validate();
    EXPECT_EQ(Calls(), (Strings{"validated false", "fail", "validated true", "pass"}));
}

TEST_F(IntValueEvaluatorTest, AMemberThatCannotGiveAnIntFailsTheEvaluationAndInvokesNothing)
{
    struct Case {
        const char* name;
        EvaluatorSpec spec;
        std::string message;
    };
    // The last column is a part of the error text that identifies the cause, either the member's
    // name or the reason. The flag is compared with 1 to show that true is not taken for the
    // number 1.
    const Case cases[] = {
        {"no asset", {"FIELD", "count", "EQUALS", 0, false, "null"}, "_valueObject is not set"},
        {"an unregistered member", {"FIELD", "hidden", "EQUALS", 0, false}, "hidden"},
        {"a method of that name takes a parameter", {"METHOD", "IsAbove", "EQUALS", 0, false}, "IsAbove"},
        {"a text", {"FIELD", "title", "EQUALS", 0, false}, "not a whole number"},
        {"a fraction", {"FIELD", "ratio", "EQUALS", 0, false}, "not a whole number"},
        {"a flag", {"PROPERTY", "IsReady", "EQUALS", 1, false}, "not a whole number"},
    };
    for (const Case& test : cases) {
        Calls().clear();
        LoadSubject(EvaluatorJson(test.spec));
        try {
            Find<IntValueEvaluator>("Subject").Evaluate();
            // Reached only when Evaluate returned normally. The failure is not fatal, so the
            // remaining cases still run.
            ADD_FAILURE() << test.name << ": no error";
        } catch (const std::invalid_argument& error) {
            EXPECT_NE(std::string(error.what()).find(test.message), std::string::npos) << test.name << ": " << error.what();
        }
        EXPECT_TRUE(Calls().empty()) << test.name;
    }
}

TEST_F(IntValueEvaluatorTest, AnIntOutOfRangeIsRefused)
{
    // The cast comes before the shift, because a 32-bit int cannot be shifted by 40. The result,
    // 1099511627776, is above the int maximum of 2147483647. It must be refused and not cut down:
    // its low 32 bits are 0, which would quietly compare as a valid number.
    Asset<TestConditionSource>("values/Source.json")->big = std::int64_t(1) << 40;
    LoadSubject(EvaluatorJson({"FIELD", "big", "GREATER", 0, false}));
    EXPECT_THROW(Find<IntValueEvaluator>("Subject").Evaluate(), std::invalid_argument);
    EXPECT_TRUE(Calls().empty());
}

} // namespace
} // namespace Tarnwick::Framework::ConditionTests
