/*
 * Tests the recorder that stores touch samples and gives them back from a cursor. The cursor names
 * the sample last written or read and starts at -1, so both calls move it on before they use it.
 * Each table row loads a recorder from a content file, performs its steps, and then compares the
 * stored samples and the cursor. Reading an empty store has a test of its own, because it warns
 * and leaves the cursor alone.
 */
#include "engine/assets/AssetDatabase.h"
#include "engine/log/LogCapture.h"
#include "framework/input/InputTypes.h"
#include "framework/input/TouchInputSystemRecorder.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Tarnwick::Framework {
namespace {

using State = TouchState::State;

// Positions and states all differ, so a mixed-up sample cannot compare equal by chance.
const TouchState A({1, 2}, State::DOWN);
const TouchState B({3, 4}, State::TOUCHING);
const TouchState C({5, 6}, State::RELEASED);
const TouchState D({7, 8}, State::UP);

// One call on the recorder: Write (with its sample), Read (with the sample it should give),
// Reset or Clear.
struct Step {
    // The sample has no meaning for Reset and Clear.
    enum Kind { Write, Read, Reset, Clear } kind;
    TouchState sample;
};

Step W(TouchState sample) { return {Step::Write, sample}; }
Step R(TouchState expected) { return {Step::Read, expected}; }
const Step Rewind{Step::Reset, {}};
const Step Empty{Step::Clear, {}};

// One row of the table: what the file holds, the steps to take, and the samples and cursor left at
// the end. The name becomes part of the test's name, so it must be unique and use only letters,
// digits or underscores.
struct RecorderCase {
    const char* name;
    // Extra members of the recorder's content file (its stored samples and cursor).
    const char* content;
    std::vector<Step> steps;
    std::vector<TouchState> stored;
    int cursor;
};

// The same three samples as A, B and C, so rows can expect those by name.
const char* const ThreeStored = R"("touchStates": [
    {"state": "DOWN", "mousePosition": {"x": 1, "y": 2}},
    {"state": "TOUCHING", "mousePosition": {"x": 3, "y": 4}},
    {"state": "RELEASED", "mousePosition": {"x": 5, "y": 6}}])";

// A recorder loaded from a content file.
class RecorderFixture : public ::testing::Test {
protected:
    // Has to happen before any load, because the content files name their type.
    static void SetUpTestSuite() { RegisterInputTypes(); }

    // The comma is added only when there are members, as a trailing one would make the JSON
    // invalid. The path is the same each time, so call this once per test.
    TouchInputSystemRecorder& Load(const std::string& members)
    {
        folder.Write("input/Recorder.json",
                     "{\"$type\": \"TouchInputSystemRecorder\"" + (members.empty() ? "" : ", " + members) + "}");
        return *assets.Load<TouchInputSystemRecorder>("input/Recorder.json");
    }

    Engine::TemporaryFolder folder;
    // Declared after the folder because it is built from the folder's path.
    Engine::AssetDatabase assets{folder.Path()};
};

class TouchInputSystemRecorderTest : public RecorderFixture, public ::testing::WithParamInterface<RecorderCase> {};

TEST_P(TouchInputSystemRecorderTest, KeepsAndGivesBackSamplesFromTheCursorOn)
{
    const RecorderCase& c = GetParam();
    TouchInputSystemRecorder& recorder = Load(c.content);
    int index = 0;
    for (const Step& step : c.steps) {
        switch (step.kind) {
        case Step::Write:
            recorder.Write(step.sample);
            break;
        case Step::Read:
            // The step number in the message tells apart several reads in one row.
            EXPECT_EQ(recorder.Read(), step.sample) << "step " << index;
            break;
        case Step::Reset:
            recorder.Reset();
            break;
        case Step::Clear:
            recorder.Clear();
            break;
        }
        ++index;
    }
    EXPECT_EQ(recorder.TouchStates(), c.stored);
    EXPECT_EQ(recorder.CurrentCursor(), c.cursor);
}

std::string Cursor(const std::string& cursor)
{
    return std::string(ThreeStored) + ", \"currentCursor\": " + cursor;
}

// The rows keep only the pointer from c_str(), so these strings live at namespace scope to outlast
// them.
const std::string AtLargestInt = Cursor("2147483647");
const std::string BelowMinusOne = Cursor("-5");

// Reading wraps the index but lets the cursor count on: five reads of three samples end at cursor
// 4, and 4 % 3 is 1, which is B. Writing overwrites while a next sample exists and appends after
// that. Clear keeps the cursor, so after two writes, a Clear and another write the store holds one
// sample while the cursor is 2.
INSTANTIATE_TEST_SUITE_P(
    Cases, TouchInputSystemRecorderTest,
    ::testing::Values(
        RecorderCase{"WritesAppendInOrder", "", {W(A), W(B), W(C)}, {A, B, C}, 2},
        RecorderCase{"ResetThenWriteOverwritesFromTheFirstSample", "", {W(A), W(B), W(C), Rewind, W(D)}, {D, B, C}, 0},
        RecorderCase{"WritingOnAfterResetOverwritesThenAppends", "", {W(A), Rewind, W(B), W(C)}, {B, C}, 1},
        RecorderCase{"ClearEmptiesTheSamplesAndKeepsTheCursor", "", {W(A), W(B), Empty}, {}, 1},
        RecorderCase{"AWriteAfterClearAppends", "", {W(A), W(B), Empty, W(C)}, {C}, 2},
        RecorderCase{"ReadingLoopsOverTheStoredSamples", ThreeStored, {R(A), R(B), R(C), R(A), R(B)}, {A, B, C}, 4},
        RecorderCase{"ResetRewindsReading", ThreeStored, {R(A), R(B), Rewind, R(A)}, {A, B, C}, 0},
        RecorderCase{"ReadingGoesOnAfterTheLastWrite", "", {W(A), W(B), W(C), Rewind, W(D), R(B)}, {D, B, C}, 1},
        RecorderCase{"ACursorBelowMinusOneCountsAsMinusOne", BelowMinusOne.c_str(), {R(A)}, {A, B, C}, 0},
        RecorderCase{"ACursorBelowMinusOneWritesTheFirstSample", BelowMinusOne.c_str(), {W(D)}, {D, B, C}, 0},
        // 2147483648 % 3 is 2: the sample after the largest cursor is the third.
        RecorderCase{"ReadingPastTheLargestCursorDoesNotOverflow", AtLargestInt.c_str(), {R(C), R(A)}, {A, B, C}, 3},
        RecorderCase{"WritingAtTheLargestCursorAppends", AtLargestInt.c_str(), {W(D)}, {A, B, C, D}, 3}),
    [](const ::testing::TestParamInfo<RecorderCase>& info) { return std::string(info.param.name); });

class EmptyTouchInputSystemRecorderTest : public RecorderFixture {};

TEST_F(EmptyTouchInputSystemRecorderTest, ReadingAnEmptyStoreWarnsAndGivesAnUpSampleAtTheOrigin)
{
    // The cursor starts at 4 with nothing stored, so a change by either read would show. Both
    // reads warn, hence the count of 2.
    TouchInputSystemRecorder& recorder = Load(R"("currentCursor": 4)");
    Engine::LogCapture capture;
    EXPECT_EQ(recorder.Read(), TouchState());
    EXPECT_EQ(recorder.Read(), TouchState());
    EXPECT_EQ(capture.CountOf(Engine::LogLevel::Warning), 2u);
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Warning, "Theres is no inputs recorded"));
    EXPECT_EQ(recorder.CurrentCursor(), 4) << "an empty store leaves the cursor alone";
}

} // namespace
} // namespace Tarnwick::Framework
