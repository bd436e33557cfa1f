/*
 * Drives commands and event channels, most of them loaded from JSON files in a temporary folder,
 * and checks which calls they make, in what order and with what errors. A content test writes its
 * files first, then loads one of them, which also resolves the files it refers to, and then
 * executes or dispatches it. The probes append to the shared list behind Calls(), which the
 * fixture clears before each test, so one comparison covers order and count. Further parts check
 * faults found while loading and the depth limit that stops commands from running inside
 * themselves without end.
 */
#include "framework/commands/GameCommandSO.h"

#include "engine/reflection/ContentError.h"
#include "framework/commands/CommandDepthGuard.h"
#include "framework/events/GameEventSO.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "framework/events/IntEventField.h"
#include "framework/events/IntEventSO.h"
#include "framework/events/StringEventSO.h"
#include "CommandProbe.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace Tarnwick::Framework::CommandTesting {
namespace {

using Strings = std::vector<std::string>;
using Files = std::vector<std::pair<std::string, std::string>>;

// The fixture writes these probes before each test. A probe notes its asset name, which for these
// files is the bare file name, so running this one logs "First".
const std::string First = "probes/First.json";
const std::string Second = "probes/Second.json";
const std::string Third = "probes/Third.json";

// A GameCommandSO at "commands/Run.json" (with the other files it refers to), and the calls one
// run of it makes.
struct RunCase {
    // Becomes the last part of the test's name, so it has to be unique among the cases and made of
    // letters, digits or underscores.
    const char* name;
    Files files;
    Strings expected;
};

// GoogleTest finds this through the argument's namespace and prints the name for a failing case;
// without it the case would show as raw bytes.
void PrintTo(const RunCase& run, std::ostream* out)
{
    *out << run.name;
}

class GameCommandRunTest : public CommandContentTest, public ::testing::WithParamInterface<RunCase> {};

TEST_P(GameCommandRunTest, RunsWhatContentBoundInOrderDepthFirst)
{
    for (const auto& file : GetParam().files) {
        Write(file.first, file.second);
    }
    Engine::Ref<GameCommandSO> command = Load<GameCommandSO>("commands/Run.json");

    command->Execute();

    EXPECT_EQ(Calls(), GetParam().expected);
}

// An empty list and a missing one both run without a call. In the nested case Run notes First,
// Inner notes Second, Deepest notes "Second: 2", and only then does Run go on to Third: each bound
// command finishes before the next entry starts. A constant arrives as the type its mode names, so
// 3 is noted bare and the text in quotes. An entry with a null target is skipped and does not stop
// the ones after it.
INSTANTIATE_TEST_SUITE_P(
    Lists, GameCommandRunTest,
    ::testing::Values(
        RunCase{"EmptyList", {{"commands/Run.json", GameCommand({})}}, {}},
        RunCase{"NoList", {{"commands/Run.json", R"({"$type": "GameCommandSO"})"}}, {}},
        RunCase{"EntriesInOrder",
                {{"commands/Run.json", GameCommand({Entry(First, "Plain"), Entry(Second, "Plain"), Entry(First, "Plain")})}},
                {"First", "Second", "First"}},
        RunCase{"NestedCommandRunsBeforeTheNextEntry",
                {{"commands/Run.json",
                  GameCommand({Entry(First, "Plain"), Entry("commands/Inner.json", "Execute"), Entry(Third, "Plain")})},
                 {"commands/Inner.json", GameCommand({Entry(Second, "Plain"), Entry("commands/Deepest.json", "Execute")})},
                 {"commands/Deepest.json", GameCommand({Entry(Second, "Int", "int", "2")})}},
                {"First", "Second", "Second: 2", "Third"}},
        RunCase{"SameCommandTwiceRunsTwice",
                {{"commands/Run.json",
                  GameCommand({Entry("commands/Inner.json", "Execute"), Entry("commands/Inner.json", "Execute")})},
                 {"commands/Inner.json", GameCommand({Entry(First, "Plain")})}},
                {"First", "First"}},
        RunCase{"TypedCommandsWithConstants",
                {{"commands/Run.json", GameCommand({Entry("commands/Count.json", "Execute", "int", "3"),
                                                    Entry("commands/Label.json", "Execute", "string", R"("go")")})},
                 {"commands/Count.json", R"({"$type": "TestIntNoteCommandSO"})"},
                 {"commands/Label.json", R"({"$type": "TestTextNoteCommandSO"})"}},
                {"Count: 3", "Label: \"go\""}},
        RunCase{"EntryWithoutTargetDoesNothing",
                {{"commands/Run.json",
                  GameCommand({R"({"target": null, "method": "Execute", "mode": "none"})", Entry(First, "Plain")})}},
                {"First"}}),
    [](const ::testing::TestParamInfo<RunCase>& info) { return std::string(info.param.name); });

// A component that raises a score through an event field it owns.
class ScoreRaiser final : public Engine::Component {
public:
    IntEventField _onScored;
};

class GameCommandWiringTest : public CommandContentTest {
protected:
    // This static hides the base's function of the same name and GoogleTest calls only this one,
    // so the base has to be called here to register the framework and probe types.
    static void SetUpTestSuite()
    {
        CommandContentTest::SetUpTestSuite();
        Engine::TypeRegistry::Instance()
            .RegisterObject<ScoreRaiser, Engine::Component>("TestCommandScoreRaiser")
            .Field("_onScored", &ScoreRaiser::_onScored);
    }
};

TEST_F(GameCommandWiringTest, ChannelRunsTheCommandsBoundToIt)
{
    Write("commands/Run.json", GameCommand({Entry(First, "Plain")}));
    Write("events/Go.json", R"({"$type": "GameEventSO", "onDispatch": )" +
                                List({Entry("commands/Run.json", "Execute"), Entry(Second, "Plain")}) + "}");
    Engine::Ref<GameEventSO> channel = Load<GameEventSO>("events/Go.json");

    channel->Dispatch();
    channel->Dispatch();

    EXPECT_EQ(Calls(), (Strings{"First", "Second", "First", "Second"}));
}

TEST_F(GameCommandWiringTest, TypedChannelsPassTheirPayloadToTypedCommands)
{
    Write("commands/Count.json", R"({"$type": "TestIntNoteCommandSO"})");
    Write("commands/Label.json", R"({"$type": "TestTextNoteCommandSO"})");
    Write("commands/Run.json", GameCommand({Entry(First, "Plain")}));
    // The command is bound twice: one entry forwards the dispatched number, the other ignores it
    // and passes its constant. Dispatching 5 therefore notes "Count: 5" and "Count: -4", and the
    // list without data follows with First.
    Write("events/Count.json", R"({"$type": "IntEventSO", "onDispatchWithData": )" +
                                   List({Entry("commands/Count.json", "Execute", "payload"),
                                         Entry("commands/Count.json", "Execute", "int", "-4")}) +
                                   R"(, "onDispatch": )" + List({Entry("commands/Run.json", "Execute")}) + "}");
    Write("events/Label.json", R"({"$type": "StringEventSO", "onDispatchWithData": )" +
                                   List({Entry("commands/Label.json", "Execute", "payload")}) + "}");
    Engine::Ref<IntEventSO> count = Load<IntEventSO>("events/Count.json");
    Engine::Ref<StringEventSO> label = Load<StringEventSO>("events/Label.json");

    count->Dispatch(5);
    // At 42 characters the text exceeds the buffer that std::string keeps inside itself in the
    // common libraries, so this also exercises a payload that owns heap memory.
    label->Dispatch("a text longer than the small-string buffer");

    EXPECT_EQ(Calls(), (Strings{"Count: 5", "Count: -4", "First", "Label: \"a text longer than the small-string buffer\""}));
}

TEST_F(GameCommandWiringTest, ComponentEventFieldRunsCommandsFromItsOwnListThenItsChannel)
{
    Write("commands/Count.json", R"({"$type": "TestIntNoteCommandSO"})");
    Write("commands/Run.json", GameCommand({Entry(First, "Plain")}));
    Write("events/Score.json", R"({"$type": "IntEventSO", "onDispatchWithData": )" +
                                   List({Entry("commands/Count.json", "Execute", "payload")}) + "}");
    // _event refers to a channel in its own file and _action is the field's own list. The closing
    // run of brackets ends the field, the component, the array, the root object and the file.
    Write("raiser.json", R"({"$type": "Template", "root": {"name": "Raiser", "components": [{"$type": "TestCommandScoreRaiser",
        "_onScored": {"_event": {"$ref": "events/Score.json"}, "_action": )" +
                             List({Entry("commands/Run.json", "Execute"), Entry("commands/Count.json", "Execute", "int", "1")}) +
                             "}}]}}");
    ScoreRaiser& raiser = *Load<Engine::SceneObject>("raiser.json")->GetComponent<ScoreRaiser>();

    // The own list goes first: Run notes First, then the constant entry notes 1 although 12 was
    // raised. The channel then forwards 12 to the same command.
    raiser._onScored.Invoke(12);

    EXPECT_EQ(Calls(), (Strings{"First", "Count: 1", "Count: 12"}));
}

TEST_F(GameCommandWiringTest, RunTimeListenersRunAfterTheBoundEntries)
{
    Write("commands/Run.json", GameCommand({Entry(First, "Plain")}));
    Engine::Ref<GameCommandSO> command = Load<GameCommandSO>("commands/Run.json");
    command->OnExecute().AddListener([] { Calls().push_back("listener"); });

    ICommand<>& asCommand = *command;
    asCommand.Execute();

    EXPECT_EQ(Calls(), (Strings{"First", "listener"}));
}

TEST_F(GameCommandWiringTest, UnloadedCommandIsSkippedByTheChannel)
{
    Write("commands/Run.json", GameCommand({Entry(First, "Plain")}));
    Write("events/Go.json", R"({"$type": "GameEventSO", "onDispatch": )" +
                                List({Entry("commands/Run.json", "Execute"), Entry(Second, "Plain")}) + "}");
    Engine::Ref<GameEventSO> channel = Load<GameEventSO>("events/Go.json");

    // The channel has resolved its entry by now, so the unload leaves it with a target that is
    // gone. Dispatch passes over that entry, neither failing nor stopping, and still reaches
    // Second.
    database.Unload("commands/Run.json");
    channel->Dispatch();

    EXPECT_EQ(Calls(), (Strings{"Second"}));
}

TEST_F(GameCommandWiringTest, ExceptionFromAnEntryEndsEveryDispatchOnTheWayAndReachesTheDispatcher)
{
    // In the dispatch Run notes First, then the second probe throws before noting anything. That
    // skips Third in the command and Third in the channel, so First stays the only call.
    Write("commands/Run.json", GameCommand({Entry(First, "Plain"), Entry(Second, "Throw"), Entry(Third, "Plain")}));
    Write("events/Go.json", R"({"$type": "GameEventSO", "onDispatch": )" +
                                List({Entry("commands/Run.json", "Execute"), Entry(Third, "Plain")}) + "}");
    Engine::Ref<GameEventSO> channel = Load<GameEventSO>("events/Go.json");

    try {
        channel->Dispatch();
        FAIL() << "the exception did not reach the dispatcher";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Second failed");
    }
    EXPECT_EQ(Calls(), (Strings{"First"}));
}

// Content that binds a command wrongly, the file and JSON path the load names, and a part of the
// message.
struct BindingFault {
    const char* name;
    Files files;
    // The asset the test asks for. It differs from file when the fault sits in something it refers
    // to: loading events/Go.json reports commands/Bad.json.
    std::string loaded;
    std::string file;
    std::string jsonPath;
    std::string message;
};

void PrintTo(const BindingFault& fault, std::ostream* out)
{
    *out << fault.name;
}

class GameCommandBindingFaultTest : public CommandContentTest, public ::testing::WithParamInterface<BindingFault> {};

TEST_P(GameCommandBindingFaultTest, FailsTheLoadNamingTheEntry)
{
    const BindingFault& fault = GetParam();
    Write("commands/Run.json", GameCommand({Entry(First, "Plain")}));
    Write("commands/Count.json", R"({"$type": "TestIntNoteCommandSO"})");
    Write("commands/Label.json", R"({"$type": "TestTextNoteCommandSO"})");
    for (const auto& file : fault.files) {
        Write(file.first, file.second);
    }

    try {
        database.LoadObject(fault.loaded);
        FAIL() << "the load succeeded";
    } catch (const Engine::ContentError& error) {
        EXPECT_EQ(error.File(), fault.file);
        EXPECT_EQ(error.JsonPath(), fault.jsonPath);
        EXPECT_NE(error.Message().find(fault.message), std::string::npos) << error.what();
    }
    // A failed load must not leave a half-built asset behind under its path.
    EXPECT_FALSE(database.IsLoaded(fault.loaded));
}

std::string IntChannel(const std::string& entry)
{
    return R"({"$type": "IntEventSO", "onDispatchWithData": )" + List({entry}) + "}";
}

// The index in a path counts from 0: in UnknownMethod the first entry is fine and the second is at
// fault, hence entries/1. A string constant "3" is not converted for a method that takes int. A
// typed command refuses an entry that passes nothing, and a plain command refuses a payload; a
// missing value is not filled in and a surplus one is not dropped. A wrong shape is reported at
// the list itself, and an abstract type at its $type.
INSTANTIATE_TEST_SUITE_P(
    Faults, GameCommandBindingFaultTest,
    ::testing::Values(
        BindingFault{"PayloadToACommandWithout",
                     {{"events/Bad.json", IntChannel(Entry("commands/Run.json", "Execute", "payload"))}},
                     "events/Bad.json",
                     "events/Bad.json",
                     "/onDispatchWithData/entries/0",
                     "the method \"Execute\" of GameCommandSO takes no argument, but the entry passes the payload int"},
        BindingFault{"PayloadOfAnotherType",
                     {{"events/Bad.json", IntChannel(Entry("commands/Label.json", "Execute", "payload"))}},
                     "events/Bad.json",
                     "events/Bad.json",
                     "/onDispatchWithData/entries/0",
                     "of TestTextNoteCommandSO takes string, but the entry passes the payload int"},
        BindingFault{"NothingToATypedCommand",
                     {{"events/Bad.json", IntChannel(Entry("commands/Count.json", "Execute"))}},
                     "events/Bad.json",
                     "events/Bad.json",
                     "/onDispatchWithData/entries/0",
                     "of TestIntNoteCommandSO takes int, but the entry passes nothing"},
        BindingFault{"ConstantOfAnotherKind",
                     {{"commands/Bad.json", GameCommand({Entry("commands/Count.json", "Execute", "string", R"("3")")})}},
                     "commands/Bad.json",
                     "commands/Bad.json",
                     "/_onExecute/entries/0",
                     "takes int, but the entry passes a constant of mode \"string\""},
        BindingFault{"UnknownMethod",
                     {{"commands/Bad.json", GameCommand({Entry(First, "Plain"), Entry("commands/Run.json", "Run")})}},
                     "commands/Bad.json",
                     "commands/Bad.json",
                     "/_onExecute/entries/1",
                     "\"Run\" is not a registered method of GameCommandSO"},
        BindingFault{"FaultyReferencedCommand",
                     {{"events/Go.json", R"({"$type": "GameEventSO", "onDispatch": )" +
                                             List({Entry("commands/Bad.json", "Execute")}) + "}"},
                      {"commands/Bad.json", GameCommand({Entry(First, "Int")})}},
                     "events/Go.json",
                     "commands/Bad.json",
                     "/_onExecute/entries/0",
                     "takes int, but the entry passes nothing"},
        BindingFault{"ListOfTheWrongShape",
                     {{"commands/Bad.json", R"({"$type": "GameCommandSO", "_onExecute": []})"}},
                     "commands/Bad.json",
                     "commands/Bad.json",
                     "/_onExecute",
                     "expected a callback list"},
        BindingFault{"AbstractBase",
                     {{"commands/Bad.json", R"({"$type": "CommandSO"})"}},
                     "commands/Bad.json",
                     "commands/Bad.json",
                     "/$type",
                     "\"CommandSO\" is abstract"}),
    [](const ::testing::TestParamInfo<BindingFault>& info) { return std::string(info.param.name); });

// Bindings that lead back to a running command end in an error naming it, not in a stack overflow.
using GameCommandLoopTest = CommandContentTest;

TEST_F(GameCommandLoopTest, CommandBoundToItselfFailsNamingIt)
{
    // The probe stands before the looping entry, so each level notes one First on its way down and
    // the log measures the depth reached.
    Write("commands/Loop.json", GameCommand({Entry(First, "Plain"), Entry("commands/Loop.json", "Execute")}));
    Engine::Ref<GameCommandSO> command = Load<GameCommandSO>("commands/Loop.json");

    // The second round must behave like the first: an exception that left the depth counter raised
    // would end it with fewer calls.
    for (int attempt = 0; attempt < 2; ++attempt) {
        Calls().clear();
        try {
            command->Execute();
            FAIL() << "the loop ran out";
        } catch (const std::runtime_error& error) {
            EXPECT_STREQ(error.what(), "GameCommandSO \"Loop\" (commands/Loop.json) runs inside itself 32 deep: its bound "
                                       "entries lead back to it");
        }
        // Round brackets give MaxDepth copies of "First". The message above says 32 in plain text,
        // so a new limit would need a change there too.
        EXPECT_EQ(Calls(), Strings(CommandDepthGuard::MaxDepth, "First"));
    }
}

TEST_F(GameCommandLoopTest, RingOfCommandsAndChannelsFailsNamingTheFirstToComeBack)
{
    Write("commands/A.json", GameCommand({Entry("events/Ring.json", "Dispatch")}));
    Write("events/Ring.json", R"({"$type": "GameEventSO", "onDispatch": )" + List({Entry("commands/B.json", "Execute")}) + "}");
    Write("commands/B.json", GameCommand({Entry("commands/A.json", "Execute")}));
    // A is started first, so it comes back before B does and is the one the error names; the
    // channel in between does not hide the loop.
    Engine::Ref<GameCommandSO> command = Load<GameCommandSO>("commands/A.json");

    EXPECT_THROW(
        {
            try {
                command->Execute();
            } catch (const std::runtime_error& error) {
                EXPECT_NE(std::string(error.what()).find("GameCommandSO \"A\" (commands/A.json) runs inside itself"),
                          std::string::npos)
                    << error.what();
                // Rethrown so that EXPECT_THROW can check the type after the message has been
                // checked here.
                throw;
            }
        },
        std::runtime_error);
}

// A command made in code whose listener runs it again until it has run `runs` times in all,
// nested.
class NestedRuns {
public:
    NestedRuns() : _command(std::make_shared<GameCommandSO>())
    {
        _command->SetName("Nested");
        // The listener keeps this, so an instance must stay at the address where it was built and
        // must not be copied or moved.
        _command->OnExecute().AddListener([this] {
            // Counts the run before deciding on another. With _runs at 3 the count goes 1, 2, 3
            // and the third does not nest further, which makes three runs in all.
            if (++_done < _runs) {
                _command->Execute();
            }
        });
    }

    void Run(int runs)
    {
        _runs = runs;
        _done = 0;
        _command->Execute();
    }
    int Done() const { return _done; }

private:
    std::shared_ptr<GameCommandSO> _command;
    int _runs = 0;
    int _done = 0;
};

TEST(GameCommandDepthTest, NestsUpToTheLimitAndRefusesOneMore)
{
    // A plain TEST has no fixture to register the types, so it is done here.
    RegisterTestTypes();
    NestedRuns nested;

    EXPECT_NO_THROW(nested.Run(CommandDepthGuard::MaxDepth));
    EXPECT_EQ(nested.Done(), CommandDepthGuard::MaxDepth);

    // With 33 asked for, the 32nd listener calls Execute once more and that call throws before its
    // listener runs, so Done() stays at 32.
    EXPECT_THROW(nested.Run(CommandDepthGuard::MaxDepth + 1), std::runtime_error);
    EXPECT_EQ(nested.Done(), CommandDepthGuard::MaxDepth);

    // The refused run counted every level out again: the full depth is there for the next run.
    EXPECT_NO_THROW(nested.Run(CommandDepthGuard::MaxDepth));
    EXPECT_EQ(nested.Done(), CommandDepthGuard::MaxDepth);
}

} // namespace
} // namespace Tarnwick::Framework::CommandTesting
