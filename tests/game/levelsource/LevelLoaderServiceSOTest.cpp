/*
 * Checks how the loader turns a level number into a level source. Numbers count from 1 and are
 * clamped to the list, so those outside it give the first or the last source. An empty list, or an
 * unset entry at the clamped position, ends in a logic_error.
 */
#include "LevelSourceTestSupport.h"

#include "game/levelsource/LevelLoaderServiceSO.h"

#include <gtest/gtest.h>

#include <climits>
#include <stdexcept>
#include <string>

namespace Tarnwick::Game {
namespace {

using LevelSourceTesting::LevelSourceTest;

class LevelLoaderServiceSOTest : public LevelSourceTest {
protected:
    LevelLoaderServiceSO& Loader(const std::string& levels)
    {
        // The list is pasted in as raw JSON, so a case can also pass an empty array or a null
        // entry.
        Write("services/Loader.json", R"({"$type": "LevelLoaderServiceSO", "_path": "Levels", "_levels": )" + levels + "}");
        return *Load<LevelLoaderServiceSO>("services/Loader.json");
    }
};

TEST_F(LevelLoaderServiceSOTest, LevelNumbersAreClampedToTheList)
{
    WriteLevels("levels/L", 5);
    const LevelLoaderServiceSO& loader = Loader(RefList("levels/L", 5));
    struct Case {
        int level;
        const char* source;
    };
    // Level n reads index n - 1: of five sources, 5 gives index 4 and 6 is held there too. INT_MIN
    // is worth a case because taking 1 away before clamping would overflow.
    const Case cases[] = {
        {1, "L0"}, {2, "L1"}, {5, "L4"}, {6, "L4"}, {9, "L4"}, {INT_MAX, "L4"},
        {0, "L0"}, {-3, "L0"}, {INT_MIN, "L0"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.level);
        const Engine::Ref<LevelPrototypeSO> source = loader.Load(test.level);
        ASSERT_FALSE(source.IsNone());
        EXPECT_EQ(source->GetName(), test.source);
    }
}

TEST_F(LevelLoaderServiceSOTest, AListWithoutTheSourceAskedForFailsNamingTheLoader)
{
    WriteLevels("levels/L", 1);
    struct Case {
        const char* levels;
        int level;
        const char* message;
    };
    // The message names the clamped index but the number that was asked for: level 7 against two
    // entries reads _levels[1].
    const Case cases[] = {
        {"[]", 1, R"(LevelLoaderServiceSO "Loader" (services/Loader.json): _levels is empty)"},
        {R"([{"$ref": "levels/L0.json"}, null])", 2, "_levels[1], the source of level 2, is not set"},
        {R"([{"$ref": "levels/L0.json"}, null])", 7, "_levels[1], the source of level 7, is not set"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.levels);
        // The cases share one path, so the loaded asset has to go before the rewritten file is
        // read.
        database.Unload("services/Loader.json");
        const LevelLoaderServiceSO& loader = Loader(test.levels);
        try {
            loader.Load(test.level);
            ADD_FAILURE() << "no error";
        } catch (const std::logic_error& error) {
            EXPECT_NE(std::string(error.what()).find(test.message), std::string::npos) << error.what();
        }
    }
}

} // namespace
} // namespace Tarnwick::Game
