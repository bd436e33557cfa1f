#include "game/GameTypes.h"
#include "game/gameplay/LevelPlay.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

namespace Tarnwick::Game {
namespace {

// The reports of one kind ("levelStarted", "levelFinished") in the play's analytics log.
int CountReports(const LevelPlay& play, const std::string& kind)
{
    int count = 0;
    for (const std::string& line : play.AnalyticsLines()) {
        const nlohmann::json report = nlohmann::json::parse(line, nullptr, false);
        count += report.is_object() && report.value("report", "") == kind ? 1 : 0;
    }
    return count;
}

// The level as the player sees it: the board, the moves left, the goals, the hand and the queue.
nlohmann::ordered_json Standing(const PlacementReport& state)
{
    nlohmann::ordered_json json = state.ToJson();
    json.erase("placement");
    return json;
}

// Level 3 in the real gameplay scene, its first tile placed as its known solution places it, then
// the top bar's Restart button tapped.
TEST(RestartEndToEndTest, RestartGivesBackTheFullHandAndMovesWithoutAFailureReport)
{
    RegisterGameTypes();
    LevelPlay play(TARNWICK_CONTENT_DIR, 3);
    ASSERT_EQ(play.Start(), "");
    const PlacementReport started = play.ReadState();
    ASSERT_EQ(CountReports(play, "levelStarted"), 1);

    const PlacementReport placed = play.Place({0, 1, 2, 0});
    ASSERT_EQ(placed.fault, "");
    ASSERT_EQ(placed.movesLeft, started.movesLeft - 1);
    ASSERT_NE(Standing(placed), Standing(started));

    ASSERT_EQ(play.PressButton("Restart"), "");
    EXPECT_EQ(play.GetLevel(), 3);
    EXPECT_EQ(Standing(play.ReadState()), Standing(started)) << "the level as it started: full hand and moves";
    EXPECT_EQ(CountReports(play, "levelFinished"), 0) << "a restart is no failure";
    EXPECT_EQ(CountReports(play, "levelStarted"), 2);
    EXPECT_EQ(play.GetFailCause(), "");

    // The restarted level plays: the same placement spends one move again.
    const PlacementReport again = play.Place({0, 1, 2, 0});
    EXPECT_EQ(again.fault, "");
    EXPECT_EQ(again.movesLeft, started.movesLeft - 1);
}

} // namespace
} // namespace Tarnwick::Game
