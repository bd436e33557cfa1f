#include "LevelSourceTestSupport.h"

#include "engine/log/LogCapture.h"
#include "engine/reflection/ContentError.h"
#include "game/levelsource/LevelSourceReport.h"

#include <gtest/gtest.h>

#include <string>

namespace Tarnwick::Game {
namespace {

using LevelSourceTesting::LevelSourceTest;

class LevelSourceReportTest : public LevelSourceTest {
protected:
    void SetUp() override
    {
        LevelSourceTest::SetUp();
        WriteHandMadeLevel();
    }

    std::string Show(const std::string& path) { return LevelSourceReport::Show(folder.Path(), path); }
};

TEST_F(LevelSourceReportTest, ShowsMovesHandSpotsGoalsTheBoardTopRowFirstAndTheHand)
{
    Engine::LogCapture log; // the stand-in goal assets make no goals, which the source logs
    EXPECT_EQ(Show("levels/Hand.json"), R"(HandMadeLevelPrototypeSO "Hand" (levels/Hand.json)
moves: 7
hand spots: 5
goals: 2
  TestGoalSO "Blocks" (goals/Blocks.json): target 10
  TestGoalSO "Colors" (goals/Colors.json): target 4
board: 2 rows x 2 columns, top row first
  ["a", "b"]
  ["cd", "-"]
hand sets: 2
  1. Pair VERTICAL_90: Red - No Drop, Blue - Coin
  2. Pair HORIZONTAL_0: Blue - No Drop, Blue - No Drop
)");
}

TEST_F(LevelSourceReportTest, ALoopShowsTheMemberOfTheStoredLevel)
{
    Write("levels/Empty.json",
          R"({"$type": "HandMadeLevelPrototypeSO", "moves": 1, "_boardPrototype": {"$ref": "boards/Empty.json"}})");
    Write("boards/Empty.json", R"({"$type": "BoardPrototypeSO", "_grid": {"rows": 1, "columns": 1, "keys": [{}]}})");
    Write("levels/Loop.json", R"({"$type": "LoopLevelPrototypeSO", "_minLevel": 2,
        "_levelService": {"$ref": "services/Level.json"},
        "_levels": [{"$ref": "levels/Hand.json"}, {"$ref": "levels/Empty.json"}]})");
    SetLevel(3);
    EXPECT_EQ(Show("levels/Loop.json"), R"(LoopLevelPrototypeSO "Loop" (levels/Loop.json)
moves: 1
hand spots: 0
goals: 0
board: 1 rows x 1 columns, top row first
  [""]
hand sets: 0
)");
}

TEST_F(LevelSourceReportTest, AFileThatHoldsNoLevelSourceFailsNamingTheFileAndTheField)
{
    Write("levels/Broken.json", R"({"$type": "HandMadeLevelPrototypeSO", "moves": )");
    Write("levels/WrongField.json", R"({"$type": "HandMadeLevelPrototypeSO", "moves": "seven"})");
    Write("levels/Unknown.json", R"({"$type": "HandMadeLevelPrototypeSO", "_movez": 3})");
    Write("levels/BadReference.json",
          R"({"$type": "HandMadeLevelPrototypeSO", "_boardPrototype": {"$ref": "colors/Red.json"}})");
    struct Case {
        const char* path;
        const char* file;
        const char* field;
        const char* message;
    };
    const Case cases[] = {
        {"levels/Missing.json", "levels/Missing.json", "", "levels/Missing.json"},
        {"levels/Broken.json", "levels/Broken.json", "", ""},
        {"levels/WrongField.json", "levels/WrongField.json", "/moves", ""},
        {"levels/Unknown.json", "levels/Unknown.json", "/_movez", ""},
        {"levels/BadReference.json", "levels/BadReference.json", "/_boardPrototype", "colors/Red.json"},
        {"colors/Red.json", "colors/Red.json", "/$type", "expected LevelPrototypeSO, found ColorPrototypeSO"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.path);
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
