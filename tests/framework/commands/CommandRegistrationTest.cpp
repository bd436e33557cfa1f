/*
 * Checks what the type registry knows about commands once they are registered: which ones content
 * can create, their bases and the argument that Execute takes. The suite registers the types once
 * through RegisterTestTypes, and the tests then read the shared registry by name. Registration is
 * also repeated and done out of order, since the registry is shared by the whole process and other
 * suites register the same types.
 */
#include "framework/commands/CommandSO.h"
#include "framework/commands/CommandTypes.h"
#include "framework/commands/CommandWithTSO.h"
#include "framework/commands/GameCommandSO.h"
#include "framework/commands/QueryPromisseState.h"
#include "CommandProbe.h"

#include <gtest/gtest.h>

#include <string>
#include <typeindex>

namespace Tarnwick::Framework::CommandTesting {
namespace {

// A payload type that gets registered only after a command base for it was.
struct LateRecord {
    int value = 0;
};

class LateRecordCommandSO final : public CommandSO<LateRecord> {
public:
    void Execute(LateRecord data) override { last = data.value; }
    int last = 0;
};

class CommandRegistrationTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { RegisterTestTypes(); }

    static const Engine::TypeInfo& Type(const std::string& name)
    {
        // Turns a missing type into an exception, so that the test fails with the name instead of
        // dereferencing null.
        const Engine::TypeInfo* type = Engine::TypeRegistry::Instance().Find(name);
        if (type == nullptr) {
            throw std::logic_error(name + " is not registered");
        }
        return *type;
    }
};

// The registered command types: whether content can make one, its base, and what "Execute" takes.
struct CommandTypeCase {
    const char* type;
    bool creatable;
    const char* base;
    // typeid(void) stands for an Execute without an argument.
    std::type_index argument;
};

TEST_F(CommandRegistrationTest, CommandsExposeExecuteToBoundEntries)
{
    const CommandTypeCase cases[] = {
        {"CommandSO", false, "AssetObject", typeid(void)},
        {"GameCommandSO", true, "CommandSO", typeid(void)},
        {"CommandSO<int>", false, "AssetObject", typeid(int)},
        {"CommandSO<string>", false, "AssetObject", typeid(std::string)},
        {"TestIntNoteCommandSO", true, "CommandSO<int>", typeid(int)},
        {"TestTextNoteCommandSO", true, "CommandSO<string>", typeid(std::string)},
    };
    for (const CommandTypeCase& expected : cases) {
        SCOPED_TRACE(expected.type);
        const Engine::TypeInfo& type = Type(expected.type);
        EXPECT_EQ(type.CanCreate(), expected.creatable);
        ASSERT_NE(type.Base(), nullptr);
        EXPECT_EQ(type.Base()->Name(), expected.base);
        const Engine::MethodInfo* execute = type.FindMethod("Execute");
        ASSERT_NE(execute, nullptr);
        EXPECT_EQ(execute->HasArgument(), expected.argument != typeid(void));
        EXPECT_EQ(execute->ArgumentType(), expected.argument);
        EXPECT_FALSE(execute->ReturnsValue());
    }
    EXPECT_NE(Type("GameCommandSO").FindField("_onExecute"), nullptr);
}

TEST_F(CommandRegistrationTest, RegisteringAgainAddsNothing)
{
    // The first registration happened in SetUpTestSuite, so this count is what a repeat must leave
    // unchanged.
    const std::size_t methods = Type("CommandSO").OwnMethods().size();

    RegisterCommandTypes();
    CommandSO<int>::RegisterAs<IntNoteCommandSO>(Engine::TypeRegistry::Instance(), "TestIntNoteCommandSO");

    EXPECT_EQ(Type("CommandSO").OwnMethods().size(), methods);
    EXPECT_EQ(Type("CommandSO<int>").OwnMethods().size(), 1U);
}

TEST_F(CommandRegistrationTest, TypedBaseKeepsItsNameWhenThePayloadTypeIsRegisteredLater)
{
    Engine::TypeRegistry& registry = Engine::TypeRegistry::Instance();
    // Has to come before RegisterRecord below: the base gets its name while LateRecord is still
    // unregistered.
    CommandSO<LateRecord>::Register(registry);
    const std::string first = registry.Find<CommandSO<LateRecord>>()->Name();
    registry.RegisterRecord<LateRecord>("TestLateRecord").Field("value", &LateRecord::value);

    EXPECT_NO_THROW(CommandSO<LateRecord>::RegisterAs<LateRecordCommandSO>(registry, "TestLateRecordCommandSO"));
    EXPECT_EQ(registry.Find<CommandSO<LateRecord>>()->Name(), first);
    // The name worked out now uses the record's new name, but the registered entry keeps the one
    // it got first.
    EXPECT_EQ(CommandSO<LateRecord>::RegisteredName(), "CommandSO<TestLateRecord>");

    // The record payload reaches the command by name, as a bound entry passes it.
    LateRecordCommandSO command;
    const Engine::MethodInfo* execute = Type("TestLateRecordCommandSO").FindMethod("Execute");
    ASSERT_NE(execute, nullptr);
    // InstanceOf is asked of the type that owns the method, which may be a base of the command's
    // type, and the record travels wrapped in a Value; its 9 must arrive in last.
    execute->Invoke(execute->Owner().InstanceOf(command), Engine::Value::Of(LateRecord{9}));
    EXPECT_EQ(command.last, 9);
}

TEST_F(CommandRegistrationTest, QueryPromisseStateKeepsItsValues)
{
    const Engine::TypeInfo& type = Type("QueryPromisseState");
    const std::pair<const char*, QueryPromisseState> values[] = {
        {"Resolved", QueryPromisseState::Resolved},
        {"Resolving", QueryPromisseState::Resolving},
        {"Failed", QueryPromisseState::Failed},
    };
    for (const auto& [name, state] : values) {
        // No enumerator has this value, so a lookup that writes nothing cannot pass the
        // comparison.
        long long value = -1;
        EXPECT_TRUE(type.TryGetEnumValue(name, value)) << name;
        EXPECT_EQ(value, static_cast<long long>(state)) << name;
    }
    // The loop compares the registry with the enum itself and would still pass if the enumerators
    // were reordered; these lines pin the numbers and the size.
    EXPECT_EQ(static_cast<int>(QueryPromisseState::Resolved), 0);
    EXPECT_EQ(static_cast<int>(QueryPromisseState::Resolving), 1);
    EXPECT_EQ(static_cast<int>(QueryPromisseState::Failed), 2);
    EXPECT_EQ(sizeof(QueryPromisseState), 4U);
}

} // namespace
} // namespace Tarnwick::Framework::CommandTesting
