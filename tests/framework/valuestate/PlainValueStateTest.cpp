/*
 * Checks the value states that live in memory only: their zero values, arithmetic, calls by method
 * name, and what destroying or saving the asset does to them. Most tests create an asset, change
 * it through its methods and read it back. Call goes through the type information instead, looking
 * a method up by name and invoking it with a generic argument. One persistent state is called the
 * same way, and that part makes a store current first.
 */
#include "ValueStateTestSupport.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/reflection/MethodInfo.h"
#include "engine/storage/MemoryKeyValueStore.h"
#include "framework/valuestate/BoolValueStateSO.h"
#include "framework/valuestate/FloatValueStateSO.h"
#include "framework/valuestate/IntValuePersistentStateSO.h"
#include "framework/valuestate/IntValueStateSO.h"
#include "framework/valuestate/StringValueSO.h"
#include "framework/valuestate/ValueStateTypes.h"

#include <gtest/gtest.h>

#include <string>

namespace Tarnwick::Framework {
namespace {

class PlainValueStateTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { RegisterValueStateTypes(); }

    // Calls a registered method by name, as a callback entry in content would.
    static Engine::Value Call(Engine::Object& object, const std::string& name, const Engine::Value& argument = {})
    {
        // An unknown name marks the test as failed and returns an empty value, so a misspelt or
        // unregistered method is reported by name instead of being called through a null pointer.
        const Engine::MethodInfo* method = object.GetTypeInfo().FindMethod(name);
        if (method == nullptr) {
            ADD_FAILURE() << "no method " << name;
            return {};
        }
        // The method is invoked on the object seen as an instance of the type that owns the
        // method, which need not be the object's own type.
        return method->Invoke(method->Owner().InstanceOf(object), argument);
    }
};

TEST_F(PlainValueStateTest, AStateHoldsTheTypesZeroUntilSet)
{
    EXPECT_FALSE(MakeAsset<BoolValueStateSO>("Flag")->GetValue());
    EXPECT_EQ(MakeAsset<IntValueStateSO>("Count")->GetValue(), 0);
    EXPECT_EQ(MakeAsset<FloatValueStateSO>("Speed")->GetValue(), 0.0f);
    EXPECT_EQ(MakeAsset<StringValueSO>("Label")->GetValue(), "");
}

TEST_F(PlainValueStateTest, IncrementAndAddChangeTheValue)
{
    auto count = MakeAsset<IntValueStateSO>("Count");
    count->SetValue(41);
    count->Increment();
    EXPECT_EQ(count->GetValue(), 42);
    count->Add(-5);
    EXPECT_EQ(count->GetValue(), 37);
    EXPECT_EQ(count->Get(), 37);
    // The state converts implicitly to an int, so it can be used where a plain number is expected.
    int converted = *count;
    EXPECT_EQ(converted, 37);
}

TEST_F(PlainValueStateTest, TheValueFallsBackToZeroWhenTheAssetIsDestroyed)
{
    Engine::AssetDatabase database("unused");
    auto count = MakeAsset<IntValueStateSO>("Count");
    auto label = MakeAsset<StringValueSO>("Label");
    // The test keeps its own shared pointers besides handing the assets to the database. The
    // objects therefore outlive the unload below, and their state after being destroyed can still
    // be read.
    database.Add("Count.json", count);
    database.Add("Label.json", label);
    count->Set(12);
    label->Set("Hello");

    database.UnloadAll();
    EXPECT_TRUE(count->IsDestroyed());
    EXPECT_EQ(count->GetValue(), 0);
    EXPECT_EQ(label->GetValue(), "");
}

TEST_F(PlainValueStateTest, MethodsAreReachableByName)
{
    auto count = MakeAsset<IntValueStateSO>("Count");
    // 40, plus one, plus three gives the 44 read back below, itself fetched through a call by
    // name.
    Call(*count, "Set", Engine::Value::Of(40));
    Call(*count, "Increment");
    Call(*count, "Add", Engine::Value::Of(3));
    std::int64_t read = 0;
    ASSERT_TRUE(Call(*count, "GetValue").TryGetInteger(read));
    EXPECT_EQ(read, 44);

    auto speed = MakeAsset<FloatValueStateSO>("Speed");
    // The argument is a double and the state holds a float; 2.5 is exact in both, so the
    // comparison needs no tolerance.
    Call(*speed, "SetValue", Engine::Value::Of(2.5));
    EXPECT_EQ(speed->GetValue(), 2.5f);

    // A persistent state's methods go through its store.
    Engine::MemoryKeyValueStore store;
    CurrentStore current(&store);
    auto coins = MakeAsset<IntValuePersistentStateSO>("Coins");
    Call(*coins, "Set", Engine::Value::Of(7));
    EXPECT_EQ(store.GetInt("Coins", 0), 7);
    // 7 + 1 - 3 = 5. The result is checked in the store and not on the state, which shows that
    // Increment and Add save as well as Set.
    Call(*coins, "Increment");
    Call(*coins, "Add", Engine::Value::Of(-3));
    EXPECT_EQ(store.GetInt("Coins", 0), 5);
}

TEST_F(PlainValueStateTest, BeforeSaveATextThatWasNeverSetBecomesTheAssetsName)
{
    auto unset = MakeAsset<StringValueSO>("fr");
    // A text still empty at save time takes the asset's name, so an asset called "fr" holds "fr"
    // without being filled in. The second state shows that a text which has been set is left
    // alone.
    unset->OnBeforeSave();
    EXPECT_EQ(unset->GetValue(), "fr");

    auto set = MakeAsset<StringValueSO>("LanguageCode");
    set->SetValue("de");
    set->OnBeforeSave();
    EXPECT_EQ(set->GetValue(), "de");
}

} // namespace
} // namespace Tarnwick::Framework
