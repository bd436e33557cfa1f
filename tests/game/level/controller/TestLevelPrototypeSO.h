#pragma once

#include "engine/reflection/TypeRegistry.h"
#include "game/level/BoardGridPrototype.h"
#include "game/level/HandSet.h"
#include "game/level/LevelPrototype.h"
#include "game/level/LevelPrototypeSO.h"

#include <span>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace Tarnwick::Game::Testing {

// A level source with a fixed board and hand, set in code or read from content
// ("Testing.TestLevelPrototypeSO" with "_board" and "_hand" besides the base fields).
class TestLevelPrototypeSO final : public LevelPrototypeSO {
public:
    LevelPrototype GetLevelPrototype() const override
    {
        ++builds;
        return LevelPrototype(_board, std::span<const HandSet>(_hand), CreateGoals(), _handSpots, moves);
    }

    void SetBoard(BoardGridPrototype board) { _board = std::move(board); }
    void SetHand(std::vector<HandSet> hand) { _hand = std::move(hand); }

    // A board text, top row first, each row's cell keys separated by spaces ("L gr g L").
    static BoardGridPrototype BoardOf(const std::vector<std::string>& rows)
    {
        std::vector<std::vector<std::string>> cells;
        for (const std::string& row : rows) {
            std::istringstream stream(row);
            std::vector<std::string> keys;
            for (std::string key; stream >> key;) {
                keys.push_back(key);
            }
            cells.push_back(keys);
        }
        const int rowCount = static_cast<int>(cells.size());
        const int columns = rowCount == 0 ? 0 : static_cast<int>(cells.front().size());
        std::vector<BoardGridPrototypeCell> keys;
        // Flattened order starts at the bottom row, the last one written.
        for (int y = 0; y < rowCount; ++y) {
            for (const std::string& key : cells[static_cast<std::size_t>(rowCount - 1 - y)]) {
                keys.push_back(BoardGridPrototypeCell{key});
            }
        }
        return BoardGridPrototype(rowCount, columns, std::move(keys));
    }

    static void Register()
    {
        Engine::TypeRegistry::Instance()
            .RegisterObject<TestLevelPrototypeSO, LevelPrototypeSO>("Testing.TestLevelPrototypeSO")
            .Field("_board", &TestLevelPrototypeSO::_board)
            .Field("_hand", &TestLevelPrototypeSO::_hand);
    }

    // How many records the source has built.
    mutable int builds = 0;

private:
    BoardGridPrototype _board;
    std::vector<HandSet> _hand;
};

} // namespace Tarnwick::Game::Testing
