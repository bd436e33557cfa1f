/*
 * Loads an evaluator from JSON, lets it call a named method on an asset, and reads the outcome
 * from the pass or fail list it invokes. An EvaluatorSpec is turned into text by EvaluatorJson,
 * LoadSubject builds a scene from it, and the recorder in that scene notes the call in Calls().
 * Since that list is shared by the whole program, loops over several cases clear it before each
 * load. The last test needs no scene and works on a Parameter directly.
 */
#include "framework/conditions/BooleanValueEvaluator.h"
#include "framework/conditions/BooleanValueEvaluator.Parameter.h"

#include "ConditionSceneTest.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace Tarnwick::Framework::ConditionTests {
namespace {

// The cases fill this by position, so the order of the fields matters. asset and parameters are
// JSON pasted in as they stand, while method is put between quotes without escaping.
struct EvaluatorSpec {
    std::string asset = R"({"$ref": "values/Source.json"})";
    std::string method;
    std::string parameters = "[]";
    bool defaultValue = true;
    bool evaluateOnEnabled = true;
};

std::string EvaluatorJson(const EvaluatorSpec& spec)
{
    return R"({"$type": "BooleanValueEvaluator", "_assetObject": )" + spec.asset + R"(, "_selectedMethodName": ")" +
           spec.method + R"(", "_abstractParameters": )" + spec.parameters + R"(, "_defaultValue": )" +
           (spec.defaultValue ? "true" : "false") + R"(, "_evaluateOnEnabled": )" +
           (spec.evaluateOnEnabled ? "true" : "false") + R"(, "_onPass": )" + RecorderEntries("Pass") +
           R"(, "_onFail": )" + RecorderEntries("Fail") + "}";
}

class BooleanValueEvaluatorTest : public ConditionSceneTest {
public:
    void SetUp() override
    {
        // The override replaces the base version, so without this call Calls() would keep notes
        // from earlier tests and the in-memory store would not be set.
        ConditionSceneTest::SetUp();
        // big is too large for a 32-bit int, so only a LONG argument can sit just below it.
        Write("values/Source.json", R"({"$type": "TestConditionSource", "count": 5, "big": 40000000000, "ratio": 2.5,
                                        "title": "five", "ready": true, "other": {"$ref": "values/Other.json"}})");
        Write("values/Other.json", R"({"$type": "TestIntValue"})");
    }
};

TEST_F(BooleanValueEvaluatorTest, CallsTheNamedMethodWithItsArgumentsOrTakesTheDefault)
{
    struct Case {
        const char* name;
        EvaluatorSpec spec;
        const char* call;
    };
    const std::string source = R"({"$ref": "values/Source.json"})";
    const std::string other = R"({"$ref": "values/Other.json"})";
    // Where no default is given it is true, so the IsGone pass comes from the default. The
    // parameterless IsReady case has a false default, so its pass can only come from the method.
    // With count at 5, IsAbove(5) asks 5 > 5 and fails, while IsAbove(4) passes.
    const Case cases[] = {
        {"no asset takes the default", {"null", "IsReady"}, "pass"},
        {"no asset, a false default", {"null", "IsReady", "[]", false}, "fail"},
        {"no method name takes the default", {source, "", "[]", false}, "fail"},
        {"a method the asset lacks takes the default", {source, "IsGone"}, "pass"},
        {"a parameterless method", {source, "IsReady", "[]", false}, "pass"},
        {"an int argument", {source, "IsAbove", R"([{"_type": "INT", "_intValue": 5}])"}, "fail"},
        {"a float argument", {source, "IsBelowRatio", R"([{"_type": "FLOAT", "_floatValue": 2.75}])"}, "pass"},
        {"a long argument", {source, "IsAboveLong", R"([{"_type": "LONG", "_longValue": 39999999999}])"}, "pass"},
        {"a text argument", {source, "HasTitle", R"([{"_type": "STRING", "_stringValue": "six"}])"}, "fail"},
        {"an asset argument", {source, "IsOther", R"([{"_type": "ASSET_OBJECT", "_assetObjectValue": )" + other + "}]"},
         "pass"},
        {"the value the type names, not the others",
         {source, "IsAbove", R"([{"_type": "INT", "_intValue": 4, "_stringValue": "9"}])"}, "pass"},
        {"the position plays no part", {source, "IsAbove", R"([{"_type": "INT", "_intValue": 4, "_position": 3}])"},
         "pass"},
    };
    for (const Case& test : cases) {
        Calls().clear();
        // Evaluation happens during this call: the specs leave evaluateOnEnabled true, and
        // LoadSubject loads the scene and runs a frame.
        LoadSubject(EvaluatorJson(test.spec));
        EXPECT_EQ(Calls(), Strings{test.call}) << test.name;
    }
}

TEST_F(BooleanValueEvaluatorTest, EvaluatesOnlyWhenAskedUnlessSetToEvaluateWhenEnabled)
{
    EvaluatorSpec spec{R"({"$ref": "values/Source.json"})", "IsReady"};
    spec.evaluateOnEnabled = false;
    LoadSubject(EvaluatorJson(spec));
    EXPECT_TRUE(Calls().empty());
    BooleanValueEvaluator& evaluator = Find<BooleanValueEvaluator>("Subject");
    evaluator.Evaluate();
    // The evaluator is expected to refer to this same loaded asset, so clearing ready turns the
    // second outcome from pass to fail.
    Asset<TestConditionSource>("values/Source.json")->ready = false;
    evaluator.InvokeMethod();
    EXPECT_EQ(Calls(), (Strings{"pass", "fail"}));
}

TEST_F(BooleanValueEvaluatorTest, AMethodThatCannotTakeTheArgumentsOrGivesNoFlagFailsAndInvokesNothing)
{
    struct Case {
        const char* name;
        std::string method;
        std::string parameters;
        std::string message;
    };
    // The default is true in these cases, yet no pass may be noted: a method that exists but does
    // not fit is an error, unlike a missing one, which takes the default.
    const Case cases[] = {
        {"an argument too few", "IsAbove", "[]", "passes 0 argument(s)"},
        {"an argument too many", "IsReady", R"([{"_type": "INT", "_intValue": 1}])", "passes 1 argument(s)"},
        {"two arguments", "IsAbove", R"([{"_type": "INT", "_intValue": 1}, {"_type": "INT", "_intValue": 2}])",
         "passes 2 argument(s)"},
        {"no flag returned", "Doubled", R"([{"_type": "INT", "_intValue": 1}])", "returns int"},
        {"a text for a number", "IsAbove", R"([{"_type": "STRING", "_stringValue": "x"}])", "IsAbove"},
        {"no value for a number", "IsAbove", R"([{"_type": "NONE", "_intValue": 1}])", "IsAbove"},
    };
    for (const Case& test : cases) {
        Calls().clear();
        // Evaluation on enabling is off so that the exception comes from Evaluate inside the try
        // block and not from LoadSubject before it.
        const EvaluatorSpec spec{R"({"$ref": "values/Source.json"})", test.method, test.parameters, true, false};
        LoadSubject(EvaluatorJson(spec));
        try {
            Find<BooleanValueEvaluator>("Subject").Evaluate();
            ADD_FAILURE() << test.name << ": no error";
        } catch (const std::invalid_argument& error) {
            EXPECT_NE(std::string(error.what()).find(test.message), std::string::npos) << test.name << ": " << error.what();
        }
        EXPECT_TRUE(Calls().empty()) << test.name;
    }
}

TEST(BooleanValueEvaluatorParameterTest, WritingAValueSetsItsKind)
{
    using Parameter = BooleanValueEvaluator::Parameter;
    using Kind = Parameter::InnerType;
    struct Case {
        Kind kind;
        void (*write)(Parameter&);
    };
    const Case cases[] = {
        {Kind::INT, [](Parameter& parameter) { parameter.SetIntValue(3); }},
        {Kind::FLOAT, [](Parameter& parameter) { parameter.SetFloatValue(0.5f); }},
        {Kind::BOOLEAN, [](Parameter& parameter) { parameter.SetBooleanValue(true); }},
        {Kind::LONG, [](Parameter& parameter) { parameter.SetLongValue(5); }},
        {Kind::STRING, [](Parameter& parameter) { parameter.SetStringValue("x"); }},
        {Kind::ASSET_OBJECT, [](Parameter& parameter) { parameter.SetAssetObjectValue(nullptr); }},
    };
    for (const Case& test : cases) {
        Parameter parameter;
        // Set before the write to show that changing the value and kind leaves the position alone.
        parameter.SetPosition(4);
        EXPECT_EQ(parameter.Type(), Kind::NONE);
        EXPECT_TRUE(parameter.ToValue().IsEmpty());
        test.write(parameter);
        EXPECT_EQ(parameter.Type(), test.kind);
        // Holds for the null asset too: once the kind is ASSET_OBJECT the value counts as present,
        // even with nothing in the reference.
        EXPECT_FALSE(parameter.ToValue().IsEmpty()) << static_cast<int>(test.kind);
        EXPECT_EQ(parameter.Position(), 4);
    }
}

} // namespace
} // namespace Tarnwick::Framework::ConditionTests
