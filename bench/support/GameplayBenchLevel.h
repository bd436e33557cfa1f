#pragma once

#include <nlohmann/json.hpp>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <system_error>

namespace Tarnwick::Bench {

// A content folder for the gameplay benchmarks: the game's own content (linked, not copied) plus
// one procedural level on a board of size x size spots, each row between a terminal at either
// end, a block on every third spot in the game's four colours, and hands of the game's tiles.
// The folder is made in the system's temporary folder and removed again.
class GameplayBenchLevel {
public:
    explicit GameplayBenchLevel(int size)
        : _root(std::filesystem::temp_directory_path() /
                ("tarnwick-bench-content-" + std::to_string(size) + "-" + std::to_string(Unique())))
    {
        const std::filesystem::path content(TARNWICK_CONTENT_DIR);
        std::filesystem::remove_all(_root);
        std::filesystem::create_directories(_root / "bench");
        for (const auto& entry : std::filesystem::directory_iterator(content)) {
            std::filesystem::create_directory_symlink(entry.path(), _root / entry.path().filename());
        }
        Write("bench/Board.json", Board(size));
        Write("bench/Level.json", Level());
    }
    ~GameplayBenchLevel()
    {
        std::error_code ignored;
        std::filesystem::remove_all(_root, ignored);
    }
    GameplayBenchLevel(const GameplayBenchLevel&) = delete;
    GameplayBenchLevel& operator=(const GameplayBenchLevel&) = delete;

    const std::filesystem::path& ContentRoot() const { return _root; }
    // The level, as a content path.
    static std::string LevelPath() { return "bench/Level.json"; }

private:
    // Apart from the folders of other benchmark runs on the machine.
    static long long Unique()
    {
        return static_cast<long long>(std::chrono::steady_clock::now().time_since_epoch().count());
    }

    static nlohmann::json Board(int size)
    {
        static const char* const blocks[] = {"gB", "gY", "gV", "gG"};
        nlohmann::json keys = nlohmann::json::array();
        for (int row = 0; row < size; ++row) {
            keys.push_back({{"key", "L"}});
            for (int column = 0; column < size; ++column) {
                const bool block = (row * size + column) % 3 == 0;
                keys.push_back({{"key", block ? blocks[(row + column) % 4] : "g"}});
            }
            keys.push_back({{"key", "L"}});
        }
        return {{"$type", "BoardPrototypeSO"},
                {"_board", ""},
                {"_boardHasCode", 0},
                {"_grid", {{"columns", size + 2}, {"rows", size}, {"keys", keys}}}};
    }

    static nlohmann::json Level()
    {
        nlohmann::json colors = nlohmann::json::array();
        for (const char* color : {"Blue", "Yellow", "Vermillion", "BluishGreen"}) {
            colors.push_back({{"color", {{"$ref", std::string("colors/") + color + ".json"}}}, {"probability", 0.25}});
        }
        nlohmann::json tiles = nlohmann::json::array();
        for (const char* tile : {"Single", "Pair", "Line3", "L3"}) {
            tiles.push_back({{"probability", 0.25}, {"tilePrefab", {{"$ref", std::string("tiles/") + tile + ".json"}}}});
        }
        return {{"$type", "ProceduralLevelPrototypeSO"},
                {"_handSpots", 3},
                {"moves", 99},
                {"_goals", {{{"GoalPrototype", {{"$ref", "goals/MatchGoal.json"}}}, {"target", 99}}}},
                {"_boardPrototype", {{"$ref", "bench/Board.json"}}},
                {"_handSequence", nlohmann::json::array()},
                {"_colorsAvailable", colors},
                {"_tilesAvailable", tiles},
                {"_randomSeed", "tarnwick-bench"}};
    }

    void Write(const std::string& path, const nlohmann::json& value) const
    {
        std::ofstream out(_root / path);
        out << value.dump(2);
        if (!out) {
            throw std::runtime_error("cannot write " + (_root / path).string());
        }
    }

    std::filesystem::path _root;
};

} // namespace Tarnwick::Bench
