/*
 * Checks the search that starts at a component, climbs to the nearest DataHolder and hands back
 * its data if the type matches exactly. SetUp builds one nested scene, and the tests start from
 * components at different depths in it. The out values already hold something before a search that
 * must fail, so the search has to clear them and cannot pass by leaving them untouched.
 */
#include "framework/conditions/ComponentExtensions.h"

#include "ConditionSceneTest.h"
#include "framework/conditions/DataHolder.h"

#include <gtest/gtest.h>

#include <string>

namespace Tarnwick::Framework::ConditionTests {
namespace {

class ComponentExtensionsTest : public ConditionSceneTest {
public:
    void SetUp() override
    {
        ConditionSceneTest::SetUp();
        Write("values/Base.json", R"({"$type": "TestConditionSource"})");
        Write("values/Derived.json", R"({"$type": "TestDerivedConditionSource"})");
        Write("values/Number.json", R"({"$type": "TestIntValue"})");
        // Outer (holds Base) > Middle (holds Derived) > Inner (no holder), and Alone without any.
        Write("scenes/Holders.json", R"({"$type": "Scene", "objects": [
            {"name": "Outer", "components": [{"$type": "DataHolder", "_dataObject": {"$ref": "values/Base.json"}}],
             "children": [
                {"name": "Middle", "components": [{"$type": "DataHolder", "_dataObject": {"$ref": "values/Derived.json"}},
                                                  {"$type": "TestConditionRecorder"}],
                 "children": [{"name": "Inner", "components": [{"$type": "TestConditionRecorder"}]}]},
                {"name": "Empty", "components": [{"$type": "DataHolder", "_dataObject": null},
                                                 {"$type": "TestConditionRecorder"}]}]},
            {"name": "Alone", "components": [{"$type": "TestConditionRecorder"}]}]})");
        // Loaded directly, not through LoadSubject, which would make a scene of its own; no frame
        // is run, so the searches work on a scene that has only been loaded.
        app.Scenes().LoadScene("Holders");
    }

    Engine::Ref<Engine::AssetObject> Held(const std::string& path) { return Asset<Engine::AssetObject>(path); }
};

TEST_F(ComponentExtensionsTest, FindsTheNearestHolderAndItsDataOfExactlyTheTypeAsked)
{
    struct Case {
        const char* object;
        std::type_index type;
        const char* data; // the path of the data found; nullptr when none is
    };
    // Inner has no holder of its own and so gets Middle's data. Empty lies under Outer, whose data
    // would match, but its own holder with null data ends the search there.
    const Case cases[] = {
        {"Middle", typeid(TestDerivedConditionSource), "values/Derived.json"},
        {"Inner", typeid(TestDerivedConditionSource), "values/Derived.json"},
        // The nearest holder's data is of a derived type; the base type does not match it.
        {"Inner", typeid(TestConditionSource), nullptr},
        {"Empty", typeid(TestConditionSource), nullptr},
        {"Alone", typeid(TestConditionSource), nullptr},
    };
    for (const Case& test : cases) {
        const auto& recorder = Find<TestConditionRecorder>(test.object);
        // An asset of an unrelated type, so that null afterwards shows the call cleared it.
        Engine::Ref<Engine::AssetObject> data = Held("values/Number.json");
        const bool found = ComponentExtensions::TryGetDataFromDataHolder(recorder, test.type, data);
        EXPECT_EQ(found, test.data != nullptr) << test.object;
        EXPECT_EQ(data, test.data != nullptr ? Held(test.data) : nullptr) << test.object;
    }
}

TEST_F(ComponentExtensionsTest, TheStepsAndTheTypedFormClearTheirOutValuesWhenTheyFail)
{
    Engine::Ref<DataHolder> holder(&Find<DataHolder>("Outer"));
    EXPECT_FALSE(ComponentExtensions::TryGetDataHolder(Find<TestConditionRecorder>("Alone"), holder));
    EXPECT_TRUE(holder.IsNone());
    ASSERT_TRUE(ComponentExtensions::TryGetDataHolder(Find<TestConditionRecorder>("Inner"), holder));
    // Middle is nearer to Inner than Outer is, so the climb must stop there.
    EXPECT_EQ(holder.Get(), &Find<DataHolder>("Middle"));

    Engine::Ref<Engine::AssetObject> data = Held("values/Number.json");
    EXPECT_TRUE(ComponentExtensions::TryGetData(Find<DataHolder>("Outer"), typeid(TestConditionSource), data));
    EXPECT_EQ(data, Held("values/Base.json"));
    // Outer holds a TestConditionSource, so asking for TestIntValue fails and must drop the Base
    // asset left in data by the call above.
    EXPECT_FALSE(ComponentExtensions::TryGetData(Find<DataHolder>("Outer"), typeid(TestIntValue), data));
    EXPECT_TRUE(data.IsNone());

    Engine::Ref<TestDerivedConditionSource> typed;
    EXPECT_TRUE(ComponentExtensions::TryGetDataFromDataHolder(Find<TestConditionRecorder>("Inner"), typed));
    EXPECT_EQ(Engine::Ref<Engine::AssetObject>(typed), Held("values/Derived.json"));
    // typed still holds the Derived asset from the search that succeeded, which gives the null
    // check below its meaning.
    EXPECT_FALSE(ComponentExtensions::TryGetDataFromDataHolder(Find<TestConditionRecorder>("Alone"), typed));
    EXPECT_TRUE(typed.IsNone());
}

} // namespace
} // namespace Tarnwick::Framework::ConditionTests
