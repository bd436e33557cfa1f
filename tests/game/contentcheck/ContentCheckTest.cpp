/*
 * Checks that ContentCheck::Run accepts the shared fixture content and reports the right fault for
 * each deliberately broken variant of it. Each entry of the case table gets a fresh copy of the
 * content, which is damaged by an overlay folder or by one changed field and then checked as a
 * whole. A case passes when at least one returned fault matches the expected one, so further
 * faults caused by the same damage do not fail it. The game types are registered before each test,
 * ahead of any check.
 */
#include "support/TemporaryFolder.h"

#include "game/GameTypes.h"
#include "game/contentcheck/ContentCheck.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>
#include <vector>

namespace Tarnwick::Game {
namespace {

// Both fixture folders are only read; the damage is done in the copy that a CheckedFolder makes.
const std::filesystem::path SharedContent = std::filesystem::path(TARNWICK_TEST_FIXTURES) / "content";
const std::filesystem::path BrokenCases = std::filesystem::path(TARNWICK_TEST_FIXTURES) / "contentcheck";

// One broken piece of content: a case folder laid over the shared fixture content, or one field
// of one file set to another value, and the fault the checks must give for it.
struct BrokenContent {
    const char* name;
    const char* overlay;  // a folder under tests/fixtures/contentcheck, or null
    const char* file;     // the file whose field `pointer` becomes `value`, or null
    const char* pointer;
    // Parsed before it is stored, so a text value carries its own JSON quotes: "0" sets a number,
    // while a board text is written as a quoted and escaped string.
    const char* value;    // JSON
    // File and field must match exactly; an empty field matches only a fault that names no field.
    ContentFault expected; // the message only needs to contain expected.message
};

// The pointer and the reported field spell the same place differently: "/_goals/1/target" is
// reported as "_goals[1].target". Board texts are JSON inside a JSON string, so "{\"rows\": []}"
// is stored as the text {"rows": []}, which is valid JSON but lacks the keys. In the first case
// only entry 2 of the grid changes, to "g", while the board text still gives "gc" for cell (2, 0),
// so the two disagree. Goal targets are tried just outside both ends of 1-255, with 0 and 256, and
// with a negative number.
const BrokenContent Cases[] = {
    {"grid out of step with its board text", nullptr, "turn/boards/Win.json", "/_grid/keys/2/key", R"("g")",
     {"turn/boards/Win.json", "_grid", "out of step with _board: keys[2] (cell (2, 0)) is \"g\", but _board gives \"gc\""}},
    {"board text that does not parse", nullptr, "turn/boards/Win.json", "/_board", R"("{\"keys\": [[\"L\", ")",
     {"turn/boards/Win.json", "_board", "not a board text"}},
    {"board text without keys", nullptr, "turn/boards/Win.json", "/_board", R"("{\"rows\": []}")",
     {"turn/boards/Win.json", "_board", "not a board text"}},
    {"a key character the dictionary does not know", nullptr, "turn/boards/Win.json", "/_board",
     R"("{\"keys\": [[\"L\", \"g\", \"gX\", \"g\", \"L\"]]}")",
     {"turn/boards/Win.json", "_board", "cell (2, 0) \"gX\": \"X\" names no board item in turn/board/Dictionary.json"}},
    {"two spots and a terminal in one cell", nullptr, "turn/boards/Win.json", "/_board",
     R"("{\"keys\": [[\"L\", \"g\", \"gLg\", \"g\", \"L\"]]}")",
     {"turn/boards/Win.json", "_board", "cell (2, 0) \"gLg\": two spots in one cell"}},
    {"an empty level loader", nullptr, "turn/services/LevelLoader.json", "/_levels", "[]",
     {"turn/services/LevelLoader.json", "_levels", "the loader lists no level"}},
    {"a level without goals", nullptr, "turn/levels/Win.json", "/_goals", "[]",
     {"turn/levels/Win.json", "_goals", "the level has no goals"}},
    {"a goal target of 0", nullptr, "turn/levels/Win.json", "/_goals/1/target", "0",
     {"turn/levels/Win.json", "_goals[1].target", "0 is outside 1-255"}},
    {"a goal target of -1", nullptr, "turn/levels/Win.json", "/_goals/0/target", "-1",
     {"turn/levels/Win.json", "_goals[0].target", "-1 is outside 1-255"}},
    {"a goal target of 256", nullptr, "turn/levels/NoFit.json", "/_goals/0/target", "256",
     {"turn/levels/NoFit.json", "_goals[0].target", "256 is outside 1-255"}},
    {"hand-made moves that differ from its hand", nullptr, "turn/levels/Win.json", "/moves", "5",
     {"turn/levels/Win.json", "moves", "5, but _handSequence holds 2 tiles"}},
    {"a procedural head longer than its moves", "procedural", nullptr, nullptr, nullptr,
     {"turn/levels/Procedural.json", "", "level 2: ProceduralLevelPrototypeSO \"Procedural\" (turn/levels/Procedural.json): "
                                        "_handSequence holds 3 tiles, more than its 2 moves"}},
    {"a loop without the member a level needs", "loop", nullptr, nullptr, nullptr,
     {"turn/levels/Loop.json", "_levels", "holds 2 levels, fewer than the 3 of its cycle (_minLevel)"}},
    {"a loop level that does not build", "loop", nullptr, nullptr, nullptr,
     {"turn/levels/Loop.json", "", "level 2: LoopLevelPrototypeSO \"Loop\" (turn/levels/Loop.json): level 2 is "
                                            "served by _levels[2], but _levels holds 2"}},
    {"a hand tile with fewer colours than blocks", nullptr, "turn/levels/Win.json", "/_handSequence/1/handColorSets",
     R"([{"Color": {"$ref": "colors/Red.json"}, "Drop": null, "_title": "Red - No Drop"}])",
     {"turn/levels/Win.json", "", "level 1: hand set 1 has 1 colour sets for the 2 blocks of tile \"Pair\""}},
    {"a board without a spot", nullptr, "turn/boards/NoFit.json", "/_grid",
     R"({"rows": 1, "columns": 2, "keys": [{"key": "L"}, {"key": "L"}]})",
     {"turn/levels/NoFit.json", "", "level 3: the board has no spot"}},
    {"a WAV file that does not decode", "sound", nullptr, nullptr, nullptr,
     {"audio/Broken.json", "file", "does not decode"}},
    {"a WAV file that no clip names and does not decode", "stray", nullptr, nullptr, nullptr,
     {"audio/Stray.wav", "", "does not decode"}},
};

// The shared fixture content in a folder of the test's own.
class CheckedFolder {
public:
    // Copies what is inside the shared folder, not the folder itself, so paths such as
    // turn/levels/Win.json start at the root of the copy.
    CheckedFolder() { std::filesystem::copy(SharedContent, folder.Path(), std::filesystem::copy_options::recursive); }

    void Overlay(const std::string& name) const
    {
        // Overwriting has to be asked for, since copy otherwise reports an error for a file that
        // exists on both sides. Files the overlay does not contain stay as the shared content has
        // them.
        std::filesystem::copy(BrokenCases / name, folder.Path(),
                              std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    }

    void SetField(const std::string& file, const std::string& pointer, const std::string& value) const
    {
        // The ordered type keeps the members in the order of the file, so the rewritten file
        // differs in the chosen value and the layout only.
        nlohmann::ordered_json document = nlohmann::ordered_json::parse(folder.Read(file));
        // Replaces the whole value at the pointer, so "[]" empties a list. The pointer should name
        // an existing place, because operator[] creates a missing member instead of failing.
        document[nlohmann::ordered_json::json_pointer(pointer)] = nlohmann::ordered_json::parse(value);
        folder.Write(file, document.dump(2));
    }

    std::vector<ContentFault> Check() const { return ContentCheck::Run(folder.Path()); }

private:
    Engine::TemporaryFolder folder;
};

// Puts each fault on its own indented line for a failure message; no faults give an empty text.
std::string FaultTexts(const std::vector<ContentFault>& faults)
{
    std::string text;
    for (const ContentFault& fault : faults) {
        text += "\n  " + fault.Text();
    }
    return text;
}

class ContentCheckTest : public ::testing::Test {
protected:
    // Runs once per test, so registering the types has to bear being repeated within one process.
    void SetUp() override { RegisterGameTypes(); }
};

TEST_F(ContentCheckTest, TheSharedFixtureContentPasses)
{
    // The temporary folder object is gone after this statement; the faults can still be read
    // because they are returned by value.
    const std::vector<ContentFault> faults = CheckedFolder().Check();
    EXPECT_TRUE(faults.empty()) << FaultTexts(faults);
}

TEST_F(ContentCheckTest, EachBrokenPieceOfContentIsNamedByFileAndField)
{
    for (const BrokenContent& test : Cases) {
        SCOPED_TRACE(test.name);
        // A new copy for each case keeps the damage of one from showing up in the next.
        const CheckedFolder content;
        if (test.overlay != nullptr) {
            content.Overlay(test.overlay);
        }
        // Comes after the overlay, so a case that gave both would edit the overlaid file.
        if (test.file != nullptr) {
            content.SetField(test.file, test.pointer, test.value);
        }
        const std::vector<ContentFault> faults = content.Check();
        bool found = false;
        for (const ContentFault& fault : faults) {
            // The message is compared by substring, so the table may quote just the telling part.
            // For a target of 256 the file must be turn/levels/NoFit.json, the field
            // _goals[0].target, and the message must contain "256 is outside 1-255".
            found = found || (fault.file == test.expected.file && fault.field == test.expected.field &&
                              fault.message.find(test.expected.message) != std::string::npos);
        }
        // EXPECT and not ASSERT, so one failing case does not stop the rest of the table; all the
        // faults received are printed for comparison.
        EXPECT_TRUE(found) << "expected " << test.expected.Text() << "\ngot:" << FaultTexts(faults);
    }
}

} // namespace
} // namespace Tarnwick::Game
