/*
 * Checks the value states that keep their value in a key-value store: the form and key each kind
 * is written under, what a missing or malformed entry reads as, and how forgetting and saving
 * behave. States are built through MakeState and use whichever store a CurrentStore has made
 * current. The fixture makes an empty memory store current, and tests that need prepared contents
 * make another one current on top of it. Since a state keeps its value in memory after the first
 * read or write, a restart is imitated by a fresh state object, which has to go back to the store.
 */
#include "ValueStateTestSupport.h"

#include "engine/log/LogCapture.h"
#include "engine/storage/FileKeyValueStore.h"
#include "engine/storage/MemoryKeyValueStore.h"
#include "framework/valuestate/BoolValuePersistentStateSO.h"
#include "framework/valuestate/DateTime.h"
#include "framework/valuestate/DateValuePersistentStateSO.h"
#include "framework/valuestate/DecimalText.h"
#include "framework/valuestate/FloatValuePersistentStateSO.h"
#include "framework/valuestate/IntValuePersistentStateSO.h"
#include "framework/valuestate/LongValuePersistentStateSO.h"
#include "framework/valuestate/StringPersistentValueStateSO.h"
#include "framework/valuestate/UintValuePersistantStateSO.h"
#include "framework/valuestate/UintValuePersistentStateSO.h"
#include "framework/valuestate/ULongValuePersistantStateSO.h"
#include "framework/valuestate/ValueStateTypes.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

namespace Tarnwick::Framework {
namespace {

using Engine::KeyValue;
using Engine::LogCapture;
using Engine::LogLevel;
using Engine::MemoryKeyValueStore;

// A state named `name`; when `keyField` is not empty it is the state's `_key`.
template <class State>
std::shared_ptr<State> MakeState(const std::string& name, const std::string& keyField = "")
{
    // With an empty `keyField` the `_key` field is left untouched. A string state made that way
    // has no store key at all, while kinds such as the bool and int states are stored under the
    // asset's name.
    auto state = MakeAsset<State>(name);
    if (!keyField.empty()) {
        SetField(*state, "_key", keyField);
    }
    return state;
}

// GoogleTest builds a new fixture for each test, so `store` starts empty every time and no entry
// leaks from one test into the next.
class PersistentValueStateTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { RegisterValueStateTypes(); }

    // Writes `value`, expects the store to hold exactly `stored` under the state's key, then
    // restarts (a fresh store holding what was kept, a fresh asset) and expects the value back.
    template <class State, class T>
    static void ExpectStoredAndRestored(const std::string& name, const std::string& keyField, const T& value,
                                        const KeyValue& stored)
    {
        // The helper runs many times in one test, so the trace puts the state's name into each
        // failure message.
        SCOPED_TRACE(name);
        MemoryKeyValueStore store;
        {
            // The state lives only inside this block. Once it is gone, the value read back further
            // down can come only from the stored contents, not from the memory of the object that
            // wrote it.
            CurrentStore current(&store);
            auto state = MakeState<State>(name, keyField);
            state->SetValue(value);
            EXPECT_EQ(state->GetValue(), value);
        }
        // The key field wins over the name: "PlayerName" with "-1204" is looked up under "-1204",
        // and "Muted" with no key field under "Muted".
        const std::string key = keyField.empty() ? name : keyField;
        // A size of one proves that nothing was written under a second key. Both checks are
        // ASSERTs because `at(key)` below needs the entry to exist; a failing ASSERT leaves only
        // this helper, and the calling test goes on with its next kind.
        ASSERT_EQ(store.Values().size(), 1u);
        ASSERT_EQ(store.Values().count(key), 1u) << "expected the key " << key;
        EXPECT_EQ(store.Values().at(key), stored);

        // Only the stored values pass into the new store, so the final comparison also proves that
        // the stored form can be parsed back without loss.
        MemoryKeyValueStore restarted(store.Values());
        CurrentStore current(&restarted);
        EXPECT_EQ(MakeState<State>(name, keyField)->GetValue(), value);
    }

    // `store` has to stay declared above `current`: members are initialised in this order and
    // destroyed in reverse, so the store exists for the whole life of the CurrentStore that points
    // to it.
    MemoryKeyValueStore store;
    CurrentStore current{&store};
};

TEST_F(PersistentValueStateTest, EachKindIsStoredInItsFormUnderItsKeyAndSurvivesARestart)
{
    // The ends of the ranges are the hard cases. The lowest long has no positive counterpart in 64
    // bits, so a parser that read the digits first and negated afterwards would overflow on it.
    constexpr std::int64_t lowestLong = std::numeric_limits<std::int64_t>::min();
    constexpr std::uint64_t highestULong = std::numeric_limits<std::uint64_t>::max();

    // A bool is stored as the integer 1 or 0, and ints and floats as themselves. The long and
    // unsigned kinds are stored as decimal text; 4294967295, for one, is more than a signed 32-bit
    // integer can hold.
    ExpectStoredAndRestored<BoolValuePersistentStateSO>("Muted", "", true, KeyValue(1));
    ExpectStoredAndRestored<BoolValuePersistentStateSO>("Haptics", "", false, KeyValue(0));
    ExpectStoredAndRestored<IntValuePersistentStateSO>("Coins", "", -12, KeyValue(-12));
    ExpectStoredAndRestored<FloatValuePersistentStateSO>("Volume", "", 2.5f, KeyValue(2.5f));
    ExpectStoredAndRestored<LongValuePersistentStateSO>("Score", "", lowestLong, KeyValue("-9223372036854775808"));
    ExpectStoredAndRestored<UintValuePersistentStateSO>("Ticks", "", std::uint32_t{4294967295u}, KeyValue("4294967295"));
    ExpectStoredAndRestored<UintValuePersistantStateSO>("Counter", "", std::uint32_t{7}, KeyValue("7"));
    ExpectStoredAndRestored<ULongValuePersistantStateSO>("Total", "", highestULong, KeyValue("18446744073709551615"));
    // The text has to be stored untouched: the trailing space must not be trimmed, and the bar has
    // no special meaning here although it separates the parts of a stored date.
    ExpectStoredAndRestored<StringPersistentValueStateSO>("PlayerName", "-1204", std::string("Ann|Lee "),
                                                          KeyValue("Ann|Lee "));
    // A date is stored as year, month, day, hour, minute and second joined by bars, without
    // leading zeros, so 09:07:00 on 5 March 2024 ends in 9|7|0.
    ExpectStoredAndRestored<DateValuePersistentStateSO>("LastPlay", "551", DateTime(2024, 3, 5, 9, 7, 0),
                                                        KeyValue("2024|3|5|9|7|0"));
    // The zero date is a value like the others: setting it writes an entry instead of leaving the
    // store empty.
    ExpectStoredAndRestored<DateValuePersistentStateSO>("FirstPlay", "552", DateTime(), KeyValue("1|1|1|0|0|0"));
}

TEST_F(PersistentValueStateTest, WithNothingStoredEachKindReadsItsDefaultAndWritesNothing)
{
    auto muted = MakeState<BoolValuePersistentStateSO>("Muted");
    // The numeric and bool defaults here differ from the type's own zero, so a state that ignored
    // `_initialValue` would fail. The string and date states are given no default and fall back to
    // the empty text and the zero date.
    SetField(*muted, "_initialValue", true);
    auto coins = MakeState<IntValuePersistentStateSO>("Coins");
    SetField(*coins, "_initialValue", 5);
    auto volume = MakeState<FloatValuePersistentStateSO>("Volume");
    // The float state takes its default as a whole number, and the 3 reads back as 3.0f.
    SetField(*volume, "_initialValue", 3);
    auto score = MakeState<LongValuePersistentStateSO>("Score");
    SetField(*score, "_initialValue", std::int64_t{-4});
    auto ticks = MakeState<UintValuePersistentStateSO>("Ticks");
    SetField(*ticks, "_initialValue", std::uint32_t{9});
    auto counter = MakeState<UintValuePersistantStateSO>("Counter");
    SetField(*counter, "_initialValue", 9);
    auto total = MakeState<ULongValuePersistantStateSO>("Total");
    // This unsigned state edits its default through a signed field. Converting -1 to 64 unsigned
    // bits wraps modulo 2^64 and gives 18446744073709551615, which is the maximum expected below.
    SetField(*total, "_initialValue", std::int64_t{-1});
    auto name = MakeState<StringPersistentValueStateSO>("PlayerName", "10");
    auto lastPlay = MakeState<DateValuePersistentStateSO>("LastPlay", "11");

    EXPECT_TRUE(muted->GetValue());
    EXPECT_EQ(coins->GetValue(), 5);
    EXPECT_EQ(volume->GetValue(), 3.0f);
    EXPECT_EQ(score->GetValue(), -4);
    EXPECT_EQ(ticks->GetValue(), 9u);
    EXPECT_EQ(counter->GetValue(), 9u);
    EXPECT_EQ(total->GetValue(), std::numeric_limits<std::uint64_t>::max());
    EXPECT_EQ(name->GetValue(), "");
    EXPECT_EQ(lastPlay->GetValue(), DateTime());
    // Nine states have been read by now, and none of them may have saved its default. A default
    // written on read would stick and hide a later change of `_initialValue`.
    EXPECT_TRUE(store.Values().empty());

    // Writing false over a default of true must create an entry, since without one the next run
    // would read true again.
    muted->SetValue(false);
    EXPECT_EQ(store.Values().at("Muted"), KeyValue(0));
}

TEST_F(PersistentValueStateTest, ABoolReadsTrueOnlyFromAStoredOne)
{
    // An integer entry decides by itself: 1 is true, while 0, 2 and -1 are false even when the
    // default is true. An entry of another type does not count as a bool, so the text "1" gives
    // the default, false in one case and true in the other.
    struct Case {
        KeyValue stored;
        bool initialValue;
        bool expected;
    };
    const Case cases[] = {
        {KeyValue(1), false, true},  {KeyValue(0), true, false},   {KeyValue(2), true, false},
        {KeyValue(-1), true, false}, {KeyValue("1"), false, false}, {KeyValue("1"), true, true},
    };
    for (const Case& test : cases) {
        // Every case needs its own store and its own state, because a state that has read once
        // would go on answering with the first case's value.
        MemoryKeyValueStore stored({{"Muted", test.stored}});
        CurrentStore current(&stored);
        auto muted = MakeState<BoolValuePersistentStateSO>("Muted");
        SetField(*muted, "_initialValue", test.initialValue);
        EXPECT_EQ(muted->GetValue(), test.expected) << "stored index " << test.stored.index() << ", initial "
                                                    << test.initialValue;
    }
}

TEST_F(PersistentValueStateTest, AMalformedStoredTextReadsAsTheDefaultWithAWarning)
{
    // Each text is read by four states with different ranges. Signs, spaces, fractions and
    // trailing letters are refused, apart from the minus sign for the long. The large numbers each
    // sit one past a limit: 4294967296 is too big for the 32-bit kinds, 9223372036854775808 for
    // the long as well, and 18446744073709551616 for all four.
    struct Case {
        const char* text;
        std::int64_t longRead;
        // Expected from both 32-bit unsigned states, "Ticks" and "Counter", which must agree on
        // every text.
        std::uint32_t uintRead;
        std::uint64_t ulongRead;
    };
    // The defaults: -4 for the long, 9 for the unsigned kinds.
    const Case cases[] = {
        {"abc", -4, 9, 9},
        {"12x", -4, 9, 9},
        {"", -4, 9, 9},
        {" 5", -4, 9, 9},
        {"+5", -4, 9, 9},
        {"1.5", -4, 9, 9},
        {"-1", -1, 9, 9},
        {"4294967296", 4294967296, 9, 4294967296},
        {"9223372036854775808", -4, 9, 9223372036854775808u},
        {"18446744073709551616", -4, 9, 9},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(std::string("stored \"") + test.text + "\"");
        MemoryKeyValueStore stored({{"Score", KeyValue(test.text)}, {"Ticks", KeyValue(test.text)},
                                    {"Counter", KeyValue(test.text)}, {"Total", KeyValue(test.text)}});
        CurrentStore current(&stored);
        auto score = MakeState<LongValuePersistentStateSO>("Score");
        SetField(*score, "_initialValue", std::int64_t{-4});
        auto ticks = MakeState<UintValuePersistentStateSO>("Ticks");
        SetField(*ticks, "_initialValue", std::uint32_t{9});
        auto counter = MakeState<UintValuePersistantStateSO>("Counter");
        SetField(*counter, "_initialValue", 9);
        auto total = MakeState<ULongValuePersistantStateSO>("Total");
        SetField(*total, "_initialValue", std::int64_t{9});

        // Capturing starts after the setup, so the counts below cover only what the four reads
        // log.
        LogCapture capture;
        EXPECT_EQ(score->GetValue(), test.longRead);
        EXPECT_EQ(ticks->GetValue(), test.uintRead);
        EXPECT_EQ(counter->GetValue(), test.uintRead);
        EXPECT_EQ(total->GetValue(), test.ulongRead);
        // One warning is expected per state that fell back, and `uintRead` counts double because
        // two states share it: "-1" gives 0 + 2 + 1 = 3 and "4294967296" gives 0 + 2 + 0 = 2. A
        // fallback is recognised by its value, so a new case must not use a valid text that equals
        // a default, such as "-4" or "9".
        const std::size_t malformed = (test.longRead == -4 ? 1u : 0u) + (test.uintRead == 9 ? 2u : 0u) +
                                      (test.ulongRead == 9 ? 1u : 0u);
        EXPECT_EQ(capture.CountOf(LogLevel::Warning), malformed);
        EXPECT_EQ(capture.CountOf(LogLevel::Error), 0u);
        if (malformed > 0) {
            // The warning quotes the stored text, so the damaged entry can be found from the log.
            EXPECT_TRUE(capture.Contains(LogLevel::Warning, std::string("\"") + test.text + "\""));
        }
        // Reading a damaged entry leaves it as it is.
        EXPECT_EQ(stored.Values().at("Score"), KeyValue(test.text));
    }
}

TEST_F(PersistentValueStateTest, AStoredTextThatNamesNoDateReadsAsTheZeroDate)
{
    // Empty text means no date and is accepted silently. Parts after the sixth are ignored, so the
    // trailing 12 has no effect. The rest warn: too few parts, an empty last part, month 13, 29
    // February in a year that is not a leap year, year 0, hour 24, letters, or the wrong
    // separator.
    struct Case {
        const char* text;
        DateTime expected;
        bool warns;
    };
    const Case cases[] = {
        {"", DateTime(), false},
        {"2024|3|5|9|7|0", DateTime(2024, 3, 5, 9, 7, 0), false},
        {"2024|3|5|9|7|0|12", DateTime(2024, 3, 5, 9, 7, 0), false},
        {"2024|3", DateTime(), true},
        {"2024|3|5|9|7|", DateTime(), true},
        {"2024|13|5|9|7|0", DateTime(), true},
        {"2023|2|29|0|0|0", DateTime(), true},
        {"0|1|1|0|0|0", DateTime(), true},
        {"2024|3|5|24|0|0", DateTime(), true},
        {"a|b|c|d|e|f", DateTime(), true},
        {"2024-03-05", DateTime(), true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(std::string("stored \"") + test.text + "\"");
        MemoryKeyValueStore stored({{"last", KeyValue(test.text)}});
        CurrentStore current(&stored);
        // The capture has to exist before the read, since the text is parsed, and the warning
        // logged, inside GetValue.
        LogCapture capture;
        EXPECT_EQ(MakeState<DateValuePersistentStateSO>("LastPlay", "last")->GetValue(), test.expected);
        EXPECT_EQ(capture.CountOf(LogLevel::Warning), test.warns ? 1u : 0u);
    }
}

TEST_F(PersistentValueStateTest, TheStoreIsReadOnceARunAndWrittenOnEveryWrite)
{
    store.SetInt("Coins", 5);
    auto coins = MakeState<IntValuePersistentStateSO>("Coins");
    EXPECT_EQ(coins->GetValue(), 5);

    // This changes the store behind the state's back. The first read has already kept 5, so
    // GetValue, Get and the conversion all go on returning 5 until a write goes through the state
    // itself.
    store.SetInt("Coins", 9);
    EXPECT_EQ(coins->GetValue(), 5);
    EXPECT_EQ(coins->Get(), 5);
    EXPECT_EQ(static_cast<int>(*coins), 5);

    // Both setters write through at once, without a separate save step, so the outside 9 is
    // replaced by 6 and then by 7.
    coins->Set(6);
    EXPECT_EQ(store.GetInt("Coins", 0), 6);
    coins->SetValue(7);
    EXPECT_EQ(store.GetInt("Coins", 0), 7);
    EXPECT_EQ(coins->GetValue(), 7);
}

TEST_F(PersistentValueStateTest, AWriteBeforeAnyReadIsNotOverwrittenByTheStore)
{
    store.SetInt("Coins", 5);
    auto coins = MakeState<IntValuePersistentStateSO>("Coins");
    // The state's first access is a write. It has to count as having loaded the value; a load that
    // still ran afterwards with the older entry would bring back the 5.
    coins->SetValue(8);
    EXPECT_EQ(store.GetInt("Coins", 0), 8);
    EXPECT_EQ(coins->GetValue(), 8);
}

TEST_F(PersistentValueStateTest, TheFractionOfASecondIsNotStored)
{
    auto lastPlay = MakeState<DateValuePersistentStateSO>("LastPlay", "last");
    // The last argument is the fraction of a second. The stored text has six parts and no place
    // for it, so the entry ends at the whole second, 30.
    lastPlay->SetValue(DateTime(2024, 3, 5, 9, 7, 30, 250000));
    EXPECT_EQ(store.GetString("last", ""), "2024|3|5|9|7|30");
    // In the same run the value reads back as written.
    EXPECT_EQ(lastPlay->GetValue(), DateTime(2024, 3, 5, 9, 7, 30, 250000));
    // A fresh state has only the text to go by, so the same date comes back without its fraction.
    EXPECT_EQ(MakeState<DateValuePersistentStateSO>("LastPlay", "last")->GetValue(), DateTime(2024, 3, 5, 9, 7, 30));
}

TEST_F(PersistentValueStateTest, ANegativeInitialValueOfTheSignedEditedUintReadsZeroWithAnError)
{
    auto counter = MakeState<UintValuePersistantStateSO>("Counter");
    // The field is signed although the state is unsigned. A plain conversion to 32 bits would turn
    // -5 into 4294967291; the state reads as 0 instead and reports an error.
    SetField(*counter, "_initialValue", -5);
    LogCapture capture;
    EXPECT_EQ(counter->GetValue(), 0u);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "_initialValue -5"));
    // Warnings are for malformed stored text. Nothing is stored here, so the bad default must show
    // up as an error only.
    EXPECT_EQ(capture.CountOf(LogLevel::Warning), 0u);
    EXPECT_TRUE(store.Values().empty());
}

TEST_F(PersistentValueStateTest, WithoutAKeyOrAStoreTheValueStaysInMemoryAndAnErrorNamesTheState)
{
    // Two unkeyed states must not share the empty key.
    auto first = MakeState<StringPersistentValueStateSO>("FirstName");
    auto second = MakeState<StringPersistentValueStateSO>("SecondName");
    LogCapture capture;
    // With no key the write cannot reach the store, but each state still keeps its own value. Had
    // both been saved under the empty key, the later "Bo" could have replaced "Ann" there.
    first->SetValue("Ann");
    second->SetValue("Bo");
    EXPECT_EQ(first->GetValue(), "Ann");
    EXPECT_EQ(second->GetValue(), "Bo");
    EXPECT_TRUE(store.Values().empty());
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "\"FirstName\" has no store key"));

    // A null store stands for no store being current. The int state has a usable key in its name,
    // so this covers the other reason why a value cannot be saved.
    CurrentStore none(nullptr);
    capture.Clear();
    auto coins = MakeState<IntValuePersistentStateSO>("Coins");
    SetField(*coins, "_initialValue", 3);
    EXPECT_EQ(coins->GetValue(), 3);
    // Reads and writes must go on working without a store: the default 3 is read, then replaced by
    // 4 in memory.
    coins->SetValue(4);
    EXPECT_EQ(coins->GetValue(), 4);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "\"Coins\": no key-value store is current"));
}

TEST_F(PersistentValueStateTest, ValuesSurviveARestartOfTheFileStore)
{
    Engine::TemporaryFolder folder;
    const auto path = folder / "save.json";
    {
        // The first file store is gone before the same path is opened again, so whatever the
        // second one returns has come from the file.
        Engine::FileKeyValueStore file(path);
        CurrentStore current(&file);
        MakeState<FloatValuePersistentStateSO>("Volume")->SetValue(2.5f);
        MakeState<BoolValuePersistentStateSO>("Muted")->SetValue(true);
        MakeState<ULongValuePersistantStateSO>("Total")->SetValue(18446744073709551615u);
        MakeState<DateValuePersistentStateSO>("LastPlay", "-77")->SetValue(DateTime(2024, 3, 5, 9, 7, 0));
    }
    Engine::FileKeyValueStore reopened(path);
    // If the load had failed, the reads below would only show defaults, so the test stops here and
    // prints the load error.
    ASSERT_EQ(reopened.LastLoadError(), "");
    CurrentStore current(&reopened);
    auto volume = MakeState<FloatValuePersistentStateSO>("Volume");
    // The default differs from the saved 2.5, so a lost entry could not pass for a restored one.
    SetField(*volume, "_initialValue", 1);
    EXPECT_EQ(volume->GetValue(), 2.5f);
    EXPECT_TRUE(MakeState<BoolValuePersistentStateSO>("Muted")->GetValue());
    EXPECT_EQ(MakeState<ULongValuePersistantStateSO>("Total")->GetValue(), 18446744073709551615u);
    EXPECT_EQ(MakeState<DateValuePersistentStateSO>("LastPlay", "-77")->GetValue(), DateTime(2024, 3, 5, 9, 7, 0));
}

TEST_F(PersistentValueStateTest, BeforeSaveAStateWithoutAKeyGetsARandomIntegerKeyAndAKeyIsNeverReplaced)
{
    auto first = MakeState<StringPersistentValueStateSO>("FirstName");
    auto second = MakeState<StringPersistentValueStateSO>("SecondName");
    first->OnBeforeSave();
    second->OnBeforeSave();
    std::int32_t number = 0;
    // Parsing into a 32-bit integer accepts plain decimal text within that range only, which is
    // the form a generated key must have.
    EXPECT_TRUE(DecimalText::TryParse(first->GetKey(), number)) << first->GetKey();
    EXPECT_TRUE(DecimalText::TryParse(second->GetKey(), number)) << second->GetKey();
    EXPECT_NE(first->GetKey(), second->GetKey());

    const std::string assigned = first->GetKey();
    // Saving again must keep the key. The key is what ties the state to its stored value, so a new
    // one would leave earlier saves unreachable.
    first->OnBeforeSave();
    EXPECT_EQ(first->GetKey(), assigned);

    // A key set by hand need not be a number; being non-empty is enough for it to be kept.
    auto keyed = MakeState<StringPersistentValueStateSO>("Keyed", "player-name");
    keyed->OnBeforeSave();
    EXPECT_EQ(keyed->GetKey(), "player-name");
}

// Writes `value`, forgets it, and expects the store empty and the default read back, by this
// state and by a fresh one on the same store (a restart).
template <class State, class T>
void ExpectForgotten(const std::string& name, const std::string& keyField, const T& value, const T& fallback)
{
    SCOPED_TRACE(name);
    MemoryKeyValueStore store;
    CurrentStore current(&store);
    auto state = MakeState<State>(name, keyField);
    state->SetValue(value);
    // Makes sure there is an entry to delete, since otherwise the empty store after Forget would
    // prove nothing.
    ASSERT_EQ(store.Values().size(), 1u);
    // Forget has two places to clear. If it deleted only the entry, this state would still answer
    // with the value it keeps in memory; if it cleared only the memory, the next read would load
    // the old entry again.
    state->Forget();
    EXPECT_TRUE(store.Values().empty()) << "the stored value is deleted";
    EXPECT_EQ(state->GetValue(), fallback) << "the kept value is forgotten too";
    EXPECT_EQ(MakeState<State>(name, keyField)->GetValue(), fallback);
}

TEST_F(PersistentValueStateTest, ForgettingDeletesTheStoredValueUnderTheStatesOwnKey)
{
    // States kept under the asset's name and states kept under `_key`.
    ExpectForgotten<BoolValuePersistentStateSO>("Muted", "", true, false);
    // Every value passed in these calls differs from its fallback, so a Forget that did nothing
    // would be noticed.
    ExpectForgotten<IntValuePersistentStateSO>("Coins", "", 12, 0);
    ExpectForgotten<LongValuePersistentStateSO>("Score", "", std::int64_t{-3}, std::int64_t{0});
    ExpectForgotten<StringPersistentValueStateSO>("PlayerName", "-1204", std::string("Ann"), std::string());
    ExpectForgotten<DateValuePersistentStateSO>("LastPlay", "551", DateTime(2024, 3, 5, 9, 7, 0), DateTime());
}

} // namespace
} // namespace Tarnwick::Framework
