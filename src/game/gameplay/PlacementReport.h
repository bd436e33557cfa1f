#pragma once

#include "game/levelsource/LevelSolutionPlacement.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace Tarnwick::Game {

// What one placement of a line of play did to the level, as `LevelPlay` saw it.
struct PlacementReport {
    struct Cell {
        int column = 0;
        int row = 0;
    };
    // A block on the board: its cell and its colour asset's content path (empty without one).
    struct BoardBlock {
        Cell cell;
        std::string color;
    };
    // One stage of the match's sweep: the frame it was raised in and the cells it cleared.
    struct Stage {
        int frame = 0;
        std::vector<Cell> cells;
    };
    // One goal of the level with its progress after the placement. `kind` is "blocks",
    // "color blocks", "collectables" or "matches"; `target` names the colour or collectable
    // asset the goal counts (empty for the other kinds).
    struct GoalCounter {
        std::string kind;
        std::string target;
        int current = 0;
        int goal = 0;
    };

    LevelSolutionPlacement placement;
    // True when the tile was put on the board (whether or not it landed where asked).
    bool placed = false;
    // Why the placement was not made as asked; empty when it was.
    std::string fault;
    std::vector<BoardBlock> board;
    // The cells the placement's match removed, in the match's own order.
    std::vector<Cell> removed;
    std::vector<Stage> stages;
    int movesLeft = 0;
    std::vector<GoalCounter> goals;
    // The level's outcomes raised during the placement: "completed", "out of moves",
    // "no more movements".
    std::vector<std::string> outcomes;

    // {"placement": {"handSpot", "taps", "column", "row"}, "placed", "fault" (null when none),
    //  "board": [{"cell": [c, r], "color"}], "removed": [[c, r]], "stages": [{"frame", "cells"}],
    //  "movesLeft", "goals": [{"kind", "target" (null when none), "current", "goal"}],
    //  "outcomes": [...]}. Keys keep that order.
    nlohmann::ordered_json ToJson() const;
};

} // namespace Tarnwick::Game
