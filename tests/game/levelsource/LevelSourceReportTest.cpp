/*
 * Checks the JSON report that LevelSourceReport::Show makes of one level file. A hand-made level
 * is compared as a whole, a procedural one with the prototype its own asset generates, and a loop
 * by the member it shows for a level; faulty files must end in an Engine::ContentError. The
 * fixture writes its content into a temporary folder, and Show is given that folder's path rather
 * than the test's own database.
 */
#include "LevelSourceTestSupport.h"
#include "ProceduralLevelTestSupport.h"

#include "engine/log/LogCapture.h"
#include "engine/reflection/ContentError.h"
#include "framework/valuestate/KeyValueStores.h"
#include "game/level/LevelPrototype.h"
#include "game/levelsource/LevelSourceReport.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

namespace Tarnwick::Game {
namespace {

using ProceduralTesting::ProceduralLevelTest;

// The procedural fixture's content plus the hand-made level "levels/Hand.json".
class LevelSourceReportTest : public ProceduralLevelTest {
protected:
    // GoogleTest calls only this override, so the base fixture's set-up has to be called from
    // here, or the procedural content would not be written.
    void SetUp() override
    {
        ProceduralLevelTest::SetUp();
        WriteHandMadeLevel();
    }

    // The report as the command prints it, parsed back.
    nlohmann::json Show(const std::string& path, std::optional<int> level = std::nullopt)
    {
        // Going through text and back compares what a reader of the printed report gets. An empty
        // level leaves the choice to the stored one.
        return nlohmann::json::parse(LevelSourceReport::Show(folder.Path(), path, level).dump(2));
    }

    // "Pair VERTICAL_90: Red - No Drop, Blue - Gem" for a reported hand set, as HandText writes
    // a HandSet.
    static std::string ReportedHandText(const nlohmann::json& set)
    {
        // The report uses null for what is not set: a tile then reads "(no tile)", a colour is
        // empty text and a drop is "No Drop". The wording must match HandText to the letter,
        // because both texts are compared with each other below.
        std::string text = (set["tile"].is_null() ? std::string("(no tile)") : set["tile"].get<std::string>()) + " " +
                           set["orientation"].get<std::string>() + ":";
        bool first = true;
        for (const nlohmann::json& block : set["blocks"]) {
            // A block without a colour still gets its separators, so a first block of that kind
            // reads as two spaces and "- No Drop" after the colon.
            text += (first ? " " : ", ") + (block["color"].is_null() ? std::string() : block["color"].get<std::string>()) +
                    " - " + (block["drop"].is_null() ? std::string("No Drop") : block["drop"].get<std::string>());
            first = false;
        }
        return text;
    }

    // Keeps the order of the array it is given. For the hand that is the order of spots, so pass
    // it the result of DealingOrder when the order of dealing matters.
    static std::vector<std::string> ReportedHandTexts(const nlohmann::json& hand)
    {
        std::vector<std::string> texts;
        for (const nlohmann::json& set : hand) {
            texts.push_back(ReportedHandText(set));
        }
        return texts;
    }

    // The hand's tiles from the last spot to the first (the order they were dealt in), then the
    // queue's.
    static nlohmann::json DealingOrder(const nlohmann::json& report)
    {
        nlohmann::json dealt = nlohmann::json::array();
        const nlohmann::json& hand = report["hand"];
        // With 3 spots and 8 tiles, spots 2, 1 and 0 hold tiles 0, 1 and 2, and the queue goes on
        // with tiles 3 to 7. Spots without a tile are passed over, as nothing was dealt there.
        for (auto spot = hand.rbegin(); spot != hand.rend(); ++spot) {
            if (!(*spot)["tile"].is_null()) {
                dealt.push_back(*spot);
            }
        }
        for (const nlohmann::json& queued : report["queue"]) {
            dealt.push_back(queued);
        }
        return dealt;
    }

    // Writes a loop with a cycle length of 2, so even levels are served by entry 0, Hand, and odd
    // ones by entry 1, Empty. Empty has one row and one move against Hand's two rows and seven
    // moves, which lets a report show which member it describes.
    void WriteLoop()
    {
        Write("levels/Empty.json",
              R"({"$type": "HandMadeLevelPrototypeSO", "moves": 1, "_boardPrototype": {"$ref": "boards/Empty.json"}})");
        Write("boards/Empty.json", R"({"$type": "BoardPrototypeSO", "_grid": {"rows": 1, "columns": 1, "keys": [{}]}})");
        Write("levels/Loop.json", R"({"$type": "LoopLevelPrototypeSO", "_minLevel": 2,
            "_levelService": {"$ref": "services/Level.json"},
            "_levels": [{"$ref": "levels/Hand.json"}, {"$ref": "levels/Empty.json"}]})");
    }
};

TEST_F(LevelSourceReportTest, AHandMadeLevelShowsItsSourceMovesGoalsBoardTopRowFirstAndHandBySpotWithAnchors)
{
    Engine::LogCapture log; // the stand-in goal assets make no goals, which the source logs
    // The asset stores its cells from the bottom row up (cd, -, a, b), so the report's top row is
    // a, b. The two tiles take spots 4 and 3, leaving 0 to 2 null, and moves stays 7 although only
    // two tiles exist. Each tap turns a tile a quarter clockwise about its anchor, drawn as @:
    // from VERTICAL_90 the second cell goes from [0, 1] to [1, 0], which is HORIZONTAL_0.
    const nlohmann::json expected = nlohmann::json::parse(R"({
        "source": {"type": "HandMadeLevelPrototypeSO", "name": "Hand", "path": "levels/Hand.json"},
        "moves": 7,
        "handSpots": 5,
        "goals": [{"type": "TestGoalSO", "asset": "Blocks", "target": 10},
                  {"type": "TestGoalSO", "asset": "Colors", "target": 4}],
        "board": {"rows": 2, "columns": 2, "keys": [["a", "b"], ["cd", "-"]]},
        "hand": [
            {"spot": 0, "tile": null},
            {"spot": 1, "tile": null},
            {"spot": 2, "tile": null},
            {"spot": 3, "tile": "Pair", "orientation": "HORIZONTAL_0",
             "blocks": [{"color": "Blue", "drop": null}, {"color": "Blue", "drop": null}],
             "anchorBlock": 0,
             "turns": [{"taps": 0, "orientation": "HORIZONTAL_0", "cells": [[0, 0], [1, 0]], "picture": ["@#"]},
                       {"taps": 1, "orientation": "VERTICAL_270", "cells": [[0, 0], [0, -1]], "picture": ["@", "#"]},
                       {"taps": 2, "orientation": "HORIZONTAL_180", "cells": [[0, 0], [-1, 0]], "picture": ["#@"]},
                       {"taps": 3, "orientation": "VERTICAL_90", "cells": [[0, 0], [0, 1]], "picture": ["#", "@"]}]},
            {"spot": 4, "tile": "Pair", "orientation": "VERTICAL_90",
             "blocks": [{"color": "Red", "drop": null}, {"color": "Blue", "drop": "Coin"}],
             "anchorBlock": 0,
             "turns": [{"taps": 0, "orientation": "VERTICAL_90", "cells": [[0, 0], [0, 1]], "picture": ["#", "@"]},
                       {"taps": 1, "orientation": "HORIZONTAL_0", "cells": [[0, 0], [1, 0]], "picture": ["@#"]},
                       {"taps": 2, "orientation": "VERTICAL_270", "cells": [[0, 0], [0, -1]], "picture": ["@", "#"]},
                       {"taps": 3, "orientation": "HORIZONTAL_180", "cells": [[0, 0], [-1, 0]], "picture": ["#@"]}]}],
        "queue": []})");
    // Comparing the whole value also catches a member that the report has and the expected text
    // lacks. The order of members within an object does not count.
    EXPECT_EQ(Show("levels/Hand.json"), expected);
}

TEST_F(LevelSourceReportTest, AProceduralLevelShowsTheLevelItGenerates)
{
    ProceduralTesting::LevelContent content;
    content.head = 1;
    content.goals = {{"Gems", 3}};
    const ProceduralLevelPrototypeSO& level = WriteLevel("Generated", content);
    // The asset's own prototype can serve as the reference because one seed deals the same hand at
    // every build.
    const LevelPrototype prototype = level.GetLevelPrototype();

    const nlohmann::json report = Show("levels/Generated.json");

    EXPECT_EQ(report["source"]["type"], "ProceduralLevelPrototypeSO");
    EXPECT_EQ(report["moves"], prototype.movements);
    EXPECT_EQ(report["handSpots"], 3);
    EXPECT_EQ(report["goals"], nlohmann::json::parse(R"([{"type": "CollectableGoalSO", "asset": "Gems", "target": 3}])"));
    EXPECT_EQ(report["board"], nlohmann::json::parse(R"({"rows": 2, "columns": 2, "keys": [["g", "-"], ["g", "gc"]]})"));
    // The check has to stop the test here, since the next one reads spot 2 and a const JSON array
    // must not be indexed past its end.
    ASSERT_EQ(report["hand"].size(), 3u);
    EXPECT_EQ(ReportedHandText(report["hand"][2]), "Pair VERTICAL_90: Red - No Drop, Blue - Gem")
        << "the first tile dealt takes the last spot";
    // Comparing the hand and the queue as one sequence shows that no tile is lost, repeated or
    // moved where the one passes into the other.
    EXPECT_EQ(ReportedHandTexts(DealingOrder(report)), HandTexts(prototype.HandSets()));
}

TEST_F(LevelSourceReportTest, ALoopShowsTheMemberOfTheGivenLevelOrElseOfTheStoredOne)
{
    WriteLoop();
    // The stored level is odd, so a report without a given level shows Empty. Levels 2 and 4 show
    // Hand, which proves that the given level goes before the stored one.
    SetLevel(3);
    struct Case {
        std::optional<int> level;
        const char* member; // the member's moves tell it apart: Hand has 7, Empty 1
        int moves;
    };
    const Case cases[] = {
        {std::nullopt, "Empty", 1}, {1, "Empty", 1}, {2, "Hand", 7}, {3, "Empty", 1}, {4, "Hand", 7},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.level ? std::to_string(*test.level) : std::string("stored level"));
        Engine::LogCapture log;
        const nlohmann::json report = Show("levels/Loop.json", test.level);
        // The source is the loop that was asked for, while the moves and the board come from the
        // member it serves.
        EXPECT_EQ(report["source"], nlohmann::json::parse(R"({"type": "LoopLevelPrototypeSO", "name": "Loop",
                                                              "path": "levels/Loop.json"})"));
        EXPECT_EQ(report["moves"], test.moves) << test.member;
        EXPECT_EQ(report["board"]["rows"], test.moves == 7 ? 2 : 1) << test.member;
        // Comparing addresses tells this store from another one that happens to hold the same
        // values. The check is repeated after each report, since a store left behind by one would
        // decide the level of the next.
        EXPECT_EQ(&Framework::KeyValueStores::Current(), &store) << "the stored level's store is current again";
        EXPECT_EQ(store.GetInt("LEVEL", 0), 3) << "the given level is not written to the stored one";
    }
}

TEST_F(LevelSourceReportTest, AFileThatHoldsNoLevelSourceFailsNamingTheFileAndTheField)
{
    // The text ends right after the key, so the fault is placed at /moves, the member being read
    // at that point.
    Write("levels/Broken.json", R"({"$type": "HandMadeLevelPrototypeSO", "moves": )");
    Write("levels/WrongField.json", R"({"$type": "HandMadeLevelPrototypeSO", "moves": "seven"})");
    Write("levels/Unknown.json", R"({"$type": "HandMadeLevelPrototypeSO", "_movez": 3})");
    Write("levels/BadReference.json",
          R"({"$type": "HandMadeLevelPrototypeSO", "_boardPrototype": {"$ref": "colors/Red.json"}})");
    // A grid of four billion cells in a few bytes: refused, not listed.
    Write("boards/Giant.json", R"({"$type": "BoardPrototypeSO", "_grid": {"rows": 65536, "columns": 65536, "keys": []}})");
    Write("levels/Giant.json", R"({"$type": "HandMadeLevelPrototypeSO", "_boardPrototype": {"$ref": "boards/Giant.json"}})");
    struct Case {
        const char* path;
        const char* file;
        const char* field;
        const char* message;
    };
    // An empty message is found in any text, so those rows check only the file and the field. A
    // fault in what a level refers to is reported against the level: Giant and BadReference name
    // the level file and its /_boardPrototype, not the board or the colour file.
    const Case cases[] = {
        {"levels/Missing.json", "levels/Missing.json", "", "levels/Missing.json"},
        {"levels/Broken.json", "levels/Broken.json", "/moves", "malformed JSON at line 1"},
        {"levels/Giant.json", "levels/Giant.json", "/_boardPrototype", "the board of 65536 rows and 65536 columns"},
        {"levels/WrongField.json", "levels/WrongField.json", "/moves", ""},
        {"levels/Unknown.json", "levels/Unknown.json", "/_movez", ""},
        {"levels/BadReference.json", "levels/BadReference.json", "/_boardPrototype", "colors/Red.json"},
        {"colors/Red.json", "colors/Red.json", "/$type", "expected LevelPrototypeSO, found ColorPrototypeSO"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.path);
        // Only ContentError is caught, so an exception of another type also fails the test.
        try {
            Show(test.path);
            ADD_FAILURE() << "no error";
        } catch (const Engine::ContentError& error) {
            EXPECT_EQ(error.File(), test.file);
            EXPECT_EQ(error.JsonPath(), test.field) << error.what();
            EXPECT_NE(error.Message().find(test.message), std::string::npos) << error.what();
        }
    }
}

} // namespace
} // namespace Tarnwick::Game
