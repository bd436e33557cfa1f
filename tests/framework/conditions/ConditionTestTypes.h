/*
 * Supplies the assets and the component that the condition tests use, and registers them so that
 * scenes written as JSON can name them and conditions can reach their members by name. A condition
 * reads or calls a member of a source asset, then invokes its lists on the recorder, which appends
 * a word to Calls() for the test to compare. Registration has to come before a scene is loaded;
 * ConditionSceneTest does it in SetUpTestSuite.
 */
#pragma once

#include "engine/assets/AssetObject.h"
#include "engine/core/Ref.h"
#include "engine/reflection/TypeRegistry.h"
#include "engine/scene/Component.h"
#include "framework/FrameworkTypes.h"
#include "framework/conditions/ConditionTypes.h"
#include "framework/valuestate/IValue.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Tarnwick::Framework::ConditionTests {

using Strings = std::vector<std::string>;

// Every call the condition tests observe, in order.
inline Strings& Calls()
{
    // One list for the whole program, even across source files, because the function is inline. It
    // outlives each test, so it must be cleared before use.
    static Strings calls;
    return calls;
}

// An asset whose members the conditions read by name. `hidden` is a public member that is not
// registered, so no condition may reach it.
class TestConditionSource : public Engine::AssetObject {
public:
    int count = 0;
    float ratio = 0.0f;
    double precise = 0.0;
    std::int64_t big = 0;
    bool ready = false;
    std::string title;
    Engine::Ref<Engine::AssetObject> other;
    int hidden = 0;

    int Count() const { return count; }
    void Touch() { Calls().push_back("touched"); }
    bool IsReady() const { return ready; }
    // Strictly above: with count 5 an argument of 5 gives false and 4 gives true.
    bool IsAbove(int value) const { return count > value; }
    bool IsAboveLong(std::int64_t value) const { return big > value; }
    bool IsBelowRatio(float value) const { return ratio < value; }
    bool HasTitle(std::string value) const { return title == value; }
    bool IsOther(Engine::Ref<Engine::AssetObject> value) const { return value == other; }
    // Returns an int where a condition wants a flag, which lets a test check that such a method is
    // refused.
    int Doubled(int value) const { return 2 * value; }
};

// A source of another class, to tell exact types apart.
class TestDerivedConditionSource final : public TestConditionSource {};

// An asset holding a whole number behind IValue<int>.
class TestIntValue final : public Engine::AssetObject, public IValue<int> {
public:
    int GetValue() override { return value; }
    void SetValue(const int& next) override { value = next; }

    int value = 0;
};

// The component the conditions' lists call: each call is noted in Calls().
class TestConditionRecorder final : public Engine::Component {
public:
    void Pass() { Calls().push_back("pass"); }
    void Fail() { Calls().push_back("fail"); }
    void Validated(bool outcome) { Calls().push_back(outcome ? "validated true" : "validated false"); }
};

// Runs once for each suite built on ConditionSceneTest, so a program with several such suites
// repeats these registrations.
inline void RegisterConditionTestTypes()
{
    RegisterFrameworkTypes();
    RegisterConditionTypes();
    Engine::TypeRegistry& registry = Engine::TypeRegistry::Instance();
    // The strings are what the JSON texts and the conditions look up, so renaming one means
    // changing the tests' texts too.
    registry.RegisterObject<TestConditionSource, Engine::AssetObject>("TestConditionSource")
        .Field("count", &TestConditionSource::count)
        .Field("ratio", &TestConditionSource::ratio)
        .Field("precise", &TestConditionSource::precise)
        .Field("big", &TestConditionSource::big)
        .Field("ready", &TestConditionSource::ready)
        .Field("title", &TestConditionSource::title)
        .Field("other", &TestConditionSource::other)
        .Method("Count", &TestConditionSource::Count)
        .Method("Touch", &TestConditionSource::Touch)
        .Method("IsReady", &TestConditionSource::IsReady)
        .Method("IsAbove", &TestConditionSource::IsAbove)
        .Method("IsAboveLong", &TestConditionSource::IsAboveLong)
        .Method("IsBelowRatio", &TestConditionSource::IsBelowRatio)
        .Method("HasTitle", &TestConditionSource::HasTitle)
        .Method("IsOther", &TestConditionSource::IsOther)
        .Method("Doubled", &TestConditionSource::Doubled);
    // Lists no members of its own, only the base class it extends.
    registry.RegisterObject<TestDerivedConditionSource, TestConditionSource>("TestDerivedConditionSource");
    registry.RegisterObject<TestIntValue, Engine::AssetObject>("TestIntValue").Field("value", &TestIntValue::value);
    registry.RegisterObject<TestConditionRecorder, Engine::Component>("TestConditionRecorder")
        .Method("Pass", &TestConditionRecorder::Pass)
        .Method("Fail", &TestConditionRecorder::Fail)
        .Method("Validated", &TestConditionRecorder::Validated);
}

} // namespace Tarnwick::Framework::ConditionTests
