#pragma once

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AssetObject.h"
#include "engine/core/Ref.h"
#include "engine/reflection/TypeRegistry.h"
#include "engine/storage/MemoryKeyValueStore.h"
#include "framework/valuestate/ValueStateTestSupport.h"
#include "game/GameTypes.h"
#include "game/goals/GoalSO.h"
#include "game/level/LevelPrototypeSO.h"
#include "game/levelsource/LevelSourceTypes.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace Tarnwick::Game::LevelSourceTesting {

// A goal asset that notes the target of every goal asked of it. The goal kinds themselves are
// not part of these tests, so it makes none (the level source then leaves the goal out and logs
// that).
class TestGoalSO final : public GoalSO {
public:
    std::shared_ptr<Goal> CreateGoal(int target) const override
    {
        created.push_back(target);
        return nullptr;
    }

    mutable std::vector<int> created;
};

// Notes every level source content passes to it.
class TestLevelProbeSO final : public Engine::AssetObject {
public:
    void Loaded(Engine::Ref<LevelPrototypeSO> level) { loaded.push_back(level); }

    std::vector<Engine::Ref<LevelPrototypeSO>> loaded;
};

inline void RegisterTestTypes()
{
    RegisterGameTypes();
    RegisterLevelSourceTypes();
    Engine::TypeRegistry& registry = Engine::TypeRegistry::Instance();
    registry.RegisterObject<TestGoalSO, GoalSO>("TestGoalSO");
    registry.RegisterObject<TestLevelProbeSO, Engine::AssetObject>("TestLevelProbeSO")
        .Method("Loaded", &TestLevelProbeSO::Loaded);
}

// {"$ref": "path"}
inline std::string RefTo(const std::string& path)
{
    return R"({"$ref": ")" + path + R"("})";
}

// A hand-made level with the given moves and nothing else.
inline std::string HandMadeLevel(int moves)
{
    return R"({"$type": "HandMadeLevelPrototypeSO", "moves": )" + std::to_string(moves) + "}";
}

// Content in a temporary folder, loaded through its own asset database, with a fresh in-memory
// store made current and the level service "services/Level.json".
class LevelSourceTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { RegisterTestTypes(); }

    void SetUp() override { Write("services/Level.json", R"({"$type": "LevelServiceSO"})"); }

    void Write(const std::string& path, const std::string& json) { folder.Write(path, json); }

    template <class T>
    Engine::Ref<T> Load(const std::string& path)
    {
        return database.Load<T>(path);
    }

    void SetLevel(int level) { store.SetInt("LEVEL", level); }

    // A list of content references to `prefix` + index + ".json", for indexes 0 to count - 1.
    static std::string RefList(const std::string& prefix, int count)
    {
        std::string list = "[";
        for (int index = 0; index < count; ++index) {
            list += (index == 0 ? "" : ", ") + RefTo(prefix + std::to_string(index) + ".json");
        }
        return list + "]";
    }

    // Hand-made levels `prefix` + index + ".json" whose moves are their index.
    void WriteLevels(const std::string& prefix, int count)
    {
        for (int index = 0; index < count; ++index) {
            Write(prefix + std::to_string(index) + ".json", HandMadeLevel(index));
        }
    }

    // A hand-made level "levels/Hand.json" with 5 hand spots, moves 7 (not yet matched to its two
    // tiles), the goal sets Blocks 10 and Colors 4, the board "boards/Small.json" (the text
    // {"keys": [["a", "b"], ["cd"]]} with its grid parsed), and two tiles of the fixture template
    // "tiles/Pair.json": VERTICAL_90 in Red without a drop and Blue carrying "drops/Coin.json",
    // then HORIZONTAL_0 in Blue and Blue.
    void WriteHandMadeLevel()
    {
        Write("tiles/Pair.json", Engine::TemporaryFolder::ReadText(FixtureContent() / "tiles/Pair.json"));
        Write("colors/Red.json", R"({"$type": "ColorPrototypeSO"})");
        Write("colors/Blue.json", R"({"$type": "ColorPrototypeSO"})");
        Write("drops/Coin.json", R"({"$type": "Template", "root": {"name": "Coin"}})");
        Write("goals/Blocks.json", R"({"$type": "TestGoalSO"})");
        Write("goals/Colors.json", R"({"$type": "TestGoalSO"})");
        Write("boards/Small.json", R"({"$type": "BoardPrototypeSO",
            "_board": "{\"keys\": [[\"a\", \"b\"], [\"cd\"]]}",
            "_grid": {"rows": 2, "columns": 2, "keys": [{"key": "cd"}, {"key": "-"}, {"key": "a"}, {"key": "b"}]}})");
        Write("levels/Hand.json", R"({"$type": "HandMadeLevelPrototypeSO", "_handSpots": 5, "moves": 7,
            "_goals": [{"GoalPrototype": {"$ref": "goals/Blocks.json"}, "target": 10},
                       {"GoalPrototype": {"$ref": "goals/Colors.json"}, "target": 4}],
            "_boardPrototype": {"$ref": "boards/Small.json"},
            "_handSequence": [
                {"tile": {"$ref": "tiles/Pair.json"}, "orientation": "VERTICAL_90", "handColorSets": [
                    {"Color": {"$ref": "colors/Red.json"}},
                    {"Color": {"$ref": "colors/Blue.json"}, "Drop": {"$ref": "drops/Coin.json"}}]},
                {"tile": {"$ref": "tiles/Pair.json"}, "handColorSets": [
                    {"Color": {"$ref": "colors/Blue.json"}}, {"Color": {"$ref": "colors/Blue.json"}}]}]})");
    }

    static std::filesystem::path FixtureContent() { return std::filesystem::path(TARNWICK_TEST_FIXTURES) / "content"; }

    Engine::MemoryKeyValueStore store;
    Framework::CurrentStore current{&store};
    Engine::TemporaryFolder folder;
    Engine::AssetDatabase database{folder.Path()};
};

} // namespace Tarnwick::Game::LevelSourceTesting
