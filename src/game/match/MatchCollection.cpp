/*
 * Constructs a match's three layers with one common size, so a flat index names the same cell in
 * each.
 */
#include "game/match/MatchCollection.h"

#include <utility>

namespace Tarnwick::Game {

MatchCollection::MatchCollection(Engine::Ref<ITerminal> originTerminal, int columns, int rows)
    : _originTerminal(std::move(originTerminal)), _blockGrid(columns, rows), _terminalLayer(columns, rows),
      _collectableLayer(columns, rows)
{
}

} // namespace Tarnwick::Game
