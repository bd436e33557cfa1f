#pragma once

#include "game/levelsource/LevelSolutionPlacement.h"

#include <nlohmann/json.hpp>

#include <optional>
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

    // One block of a tile in the hand or the queue: its colour asset's content path and the
    // collectable kind it carries (the CollectableSO's content path; the carried object's name
    // when it is no collectable); empty for none.
    struct HandBlock {
        std::string color;
        std::string carries;
    };
    // A tile in the hand or the queue: its name, its orientation and its blocks in block order.
    struct HandTile {
        std::string tile;
        std::string orientation;
        std::vector<HandBlock> blocks;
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
    // The hand after the placement, one entry per spot, spot 0 (the leftmost) first; an empty
    // spot has no value.
    std::vector<std::optional<HandTile>> hand;
    // The tiles still to deal, in the order they will be dealt.
    std::vector<HandTile> queue;
    // The level's outcomes raised during the placement: "completed", "out of moves",
    // "no more movements".
    std::vector<std::string> outcomes;

    // {"placement": {"handSpot", "taps", "column", "row"}, "placed", "fault" (null when none),
    //  "board": [{"cell": [c, r], "color"}], "removed": [[c, r]], "stages": [{"frame", "cells"}],
    //  "movesLeft", "goals": [{"kind", "target" (null when none), "current", "goal"}],
    //  "hand": [{"spot", "tile" (null for an empty spot), "orientation",
    //            "blocks": [{"color", "carries"}]}],
    //  "queue": [{"tile", "orientation", "blocks"}], "outcomes": [...]}. A missing colour or
    //  carried collectable is null. Keys keep that order.
    nlohmann::ordered_json ToJson() const;
};

} // namespace Tarnwick::Game
