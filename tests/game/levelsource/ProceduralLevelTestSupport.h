#pragma once

#include "LevelSourceTestSupport.h"

#include "engine/scene/SceneObject.h"
#include "game/level/HandColorSet.h"
#include "game/level/HandSet.h"
#include "game/levelsource/ProceduralLevelPrototypeSO.h"
#include "game/levelsource/ProceduralTypes.h"
#include "game/tile/TileOrientation.h"

#include <nlohmann/json.hpp>

#include <span>
#include <string>
#include <utility>
#include <vector>

namespace Tarnwick::Game::ProceduralTesting {

// What a procedural level is made of in a test. A tile or colour named "" is an entry without a
// template or colour; a board of "" leaves the board out.
struct LevelContent {
    std::string seed = "tarnwick";
    int moves = 8;
    int head = 0;
    std::vector<std::pair<std::string, double>> tiles = {{"Single", 0.2}, {"Pair", 0.3}, {"Straight3", 0.3}, {"L3", 0.2}};
    std::vector<std::pair<std::string, double>> colors = {{"Red", 0.5}, {"Blue", 0.3}, {"Green", 0.2}};
    std::vector<std::pair<std::string, int>> goals;
    std::string board = "boards/OneGem.json";
};

// Level sources in a temporary content folder with the fixture tiles (Single, Pair, Straight3,
// L3: one, two, three and three blocks), the colours Red, Blue and Green, the collectable
// templates "drops/Gem.json" and "drops/Star.json" with their collectable goals "goals/Gems.json"
// and "goals/Stars.json", the board "boards/OneGem.json" (2 × 2, one cell "gc" holding a
// collectable), "boards/TwoGems.json" (cells "cc" and "gc": two cells holding collectables) and
// "boards/Plain.json" (2 × 2, no collectable).
class ProceduralLevelTest : public LevelSourceTesting::LevelSourceTest {
protected:
    static void SetUpTestSuite()
    {
        LevelSourceTesting::RegisterTestTypes();
        RegisterProceduralTypes();
    }

    void SetUp() override
    {
        LevelSourceTest::SetUp();
        for (const char* tile : {"Single", "Pair", "Straight3", "L3"}) {
            const std::string path = std::string("tiles/") + tile + ".json";
            Write(path, Engine::TemporaryFolder::ReadText(FixtureContent() / path));
        }
        for (const char* color : {"Red", "Blue", "Green"}) {
            Write(std::string("colors/") + color + ".json", R"({"$type": "ColorPrototypeSO"})");
        }
        for (const char* drop : {"Gem", "Star"}) {
            const std::string name = drop;
            Write("collectables/" + name + "Kind.json", R"({"$type": "CollectableSO"})");
            Write("drops/" + name + ".json", R"({"$type": "Template", "root": {"name": ")" + name +
                                                 R"(", "components": [{"$type": "Collectable", "_collectable": )" +
                                                 LevelSourceTesting::RefTo("collectables/" + name + "Kind.json") + "}]}}");
            Write("goals/" + name + "s.json",
                  R"({"$type": "CollectableGoalSO", "_collectable": )" + LevelSourceTesting::RefTo("drops/" + name + ".json") + "}");
        }
        Write("boards/OneGem.json", R"({"$type": "BoardPrototypeSO",
            "_grid": {"rows": 2, "columns": 2, "keys": [{"key": "g"}, {"key": "gc"}, {"key": "g"}, {"key": "-"}]}})");
        Write("boards/TwoGems.json", R"({"$type": "BoardPrototypeSO",
            "_grid": {"rows": 2, "columns": 2, "keys": [{"key": "cc"}, {"key": "gc"}, {"key": "g"}, {"key": "-"}]}})");
        Write("boards/Plain.json", R"({"$type": "BoardPrototypeSO",
            "_grid": {"rows": 2, "columns": 2, "keys": [{"key": "g"}, {"key": "g"}, {"key": "g"}, {"key": "-"}]}})");
    }

    // Writes the level as "levels/<name>.json" and loads it. Head tile k is a Pair in VERTICAL_90
    // coloured Red and Blue; the first one's Blue block carries a Gem.
    ProceduralLevelPrototypeSO& WriteLevel(const std::string& name, const LevelContent& content)
    {
        nlohmann::json level = {{"$type", "ProceduralLevelPrototypeSO"}, {"_handSpots", 3}, {"moves", content.moves},
                                {"_randomSeed", content.seed}};
        if (!content.board.empty()) {
            level["_boardPrototype"] = Ref(content.board);
        }
        level["_handSequence"] = nlohmann::json::array();
        for (int k = 0; k < content.head; ++k) {
            const nlohmann::json red = {{"Color", Ref("colors/Red.json")}};
            nlohmann::json blue = {{"Color", Ref("colors/Blue.json")}};
            if (k == 0) {
                blue["Drop"] = Ref("drops/Gem.json");
            }
            level["_handSequence"].push_back({{"tile", Ref("tiles/Pair.json")},
                                              {"orientation", "VERTICAL_90"},
                                              {"handColorSets", nlohmann::json::array({red, blue})}});
        }
        level["_tilesAvailable"] = Table(content.tiles, "tilePrefab", "tiles/");
        level["_colorsAvailable"] = Table(content.colors, "color", "colors/");
        level["_goals"] = nlohmann::json::array();
        for (const auto& [goal, target] : content.goals) {
            level["_goals"].push_back({{"GoalPrototype", Ref("goals/" + goal + ".json")}, {"target", target}});
        }
        Write("levels/" + name + ".json", level.dump());
        return *Load<ProceduralLevelPrototypeSO>("levels/" + name + ".json");
    }

    static nlohmann::json Ref(const std::string& path) { return {{"$ref", path}}; }

    static nlohmann::json Table(const std::vector<std::pair<std::string, double>>& entries, const char* field,
                                const std::string& folder)
    {
        nlohmann::json table = nlohmann::json::array();
        for (const auto& [name, weight] : entries) {
            nlohmann::json entry = {{"probability", weight}};
            if (!name.empty()) {
                entry[field] = Ref(folder + name + ".json");
            }
            table.push_back(entry);
        }
        return table;
    }

    // "Pair VERTICAL_90: Red - No Drop, Blue - Gem": the template, the orientation and each
    // block's colour and drop.
    static std::string HandText(const HandSet& set)
    {
        std::string text = (set.tile ? set.tile->GetObjectName() : std::string("(no tile)")) + " " +
                           TileOrientationName(set.orientation) + ":";
        for (std::size_t block = 0; block < set.handColorSets.size(); ++block) {
            HandColorSet label = set.handColorSets[block];
            label.UpdateTitle();
            text += (block == 0 ? " " : ", ") + label._title;
        }
        return text;
    }

    static std::vector<std::string> HandTexts(std::span<const HandSet> hand)
    {
        std::vector<std::string> texts;
        for (const HandSet& set : hand) {
            texts.push_back(HandText(set));
        }
        return texts;
    }

    // Blocks of the hand, from slot `start` on, that carry a drop named `drop`.
    static int CountDrops(std::span<const HandSet> hand, const std::string& drop, std::size_t start = 0)
    {
        int count = 0;
        for (std::size_t slot = start; slot < hand.size(); ++slot) {
            for (const HandColorSet& set : hand[slot].handColorSets) {
                count += set.Drop && set.Drop->GetName() == drop ? 1 : 0;
            }
        }
        return count;
    }
};

} // namespace Tarnwick::Game::ProceduralTesting
