#pragma once

#include "game/contentcheck/ContentFault.h"

#include <vector>

namespace Tarnwick::Game {

class BoardPrototypeSO;
struct BoardGridPrototype;
class LevelBoardGridDictionarySO;

// The checks of one board asset that a bake cannot fix:
// - "_board" must parse as a board text (BoardText);
// - "_grid", what the game reads, must hold what "_board" gives (size and every cell's key), so a
//   grid edited by hand or left behind by an interrupted bake cannot contradict its text;
// - every cell key of the text must make sense to each dictionary the game mounts boards with:
//   every character other than the empty-space "-" names a board item, and no cell holds two
//   items of one kind (two spots, say: the second would replace the first in its layer and the
//   first would be left in the scene). "gLg" is two spots and a terminal in one cell.
class BoardContentCheck {
public:
    static void Check(const BoardPrototypeSO& board, const std::vector<const LevelBoardGridDictionarySO*>& dictionaries,
                      std::vector<ContentFault>& faults);

    // Whether some cell of the grid holds a character that names a spot in the dictionary: a
    // board without one cannot be played.
    static bool HasSpot(const BoardGridPrototype& grid, const LevelBoardGridDictionarySO& dictionary);
};

} // namespace Tarnwick::Game
