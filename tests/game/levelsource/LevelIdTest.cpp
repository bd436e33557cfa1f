/*
 * Checks the text ids that levels go by, in both directions: LevelId::Of turns a number into an id
 * and NumberOf turns the id back, both against the loader asset in the folder named by
 * TARNWICK_CONTENT_DIR. The results therefore depend on that content and not on levels the tests
 * write.
 */
#include "engine/assets/AssetDatabase.h"
#include "game/GameTypes.h"
#include "game/levelsource/LevelId.h"
#include "game/levelsource/LevelLoaderServiceSO.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace Tarnwick::Game {
namespace {

const std::filesystem::path Content = TARNWICK_CONTENT_DIR;

class LevelIdTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { RegisterGameTypes(); }

    Engine::AssetDatabase database{Content};
    const LevelLoaderServiceSO& Loader() { return *database.Load<LevelLoaderServiceSO>(LevelId::LoaderPath); }
};

TEST_F(LevelIdTest, HandMadeLevelsGoByName)
{
    EXPECT_EQ(LevelId::Of(Loader(), 7), "Level07");
    EXPECT_EQ(LevelId::NumberOf(Loader(), "Level07"), 7);
    EXPECT_EQ(LevelId::NumberOf(Loader(), "Level01"), 1);
}

TEST_F(LevelIdTest, EndlessLevelsGoByNumberAndCandidate)
{
    const std::string id = LevelId::Of(Loader(), 142);
    // Searching with rfind from position 0 matches only at the start, so this is a prefix test.
    // The candidate after the dash is left open because the content decides it.
    ASSERT_EQ(id.rfind("E142-", 0), 0u) << id;
    EXPECT_EQ(LevelId::NumberOf(Loader(), id), 142);
    // Find works from the content folder instead of a loaded asset, and also names the file the
    // level comes from.
    const LevelId::Found found = LevelId::Find(Content, id);
    EXPECT_EQ(found.level, 142);
    EXPECT_EQ(found.source, "levels/Endless.json");
}

TEST_F(LevelIdTest, UnknownIdsAreRefused)
{
    const std::string served = LevelId::Of(Loader(), 142);
    // Another candidate of the same number is not the level served for it.
    const std::string other = served == "E142-99" ? "E142-98" : "E142-99";
    for (const std::string& id : {other, std::string("Level99"), std::string("E0-1"), std::string("E-1"),
                                  std::string(""), std::string("E12x-1")}) {
        SCOPED_TRACE(id);
        EXPECT_THROW(LevelId::NumberOf(Loader(), id), std::invalid_argument);
    }
}

} // namespace
} // namespace Tarnwick::Game
