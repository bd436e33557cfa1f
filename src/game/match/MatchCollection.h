#pragma once

#include "engine/core/Ref.h"
#include "framework/grid/GridT.h"
#include "game/board/IBlock.h"
#include "game/board/ICollectableContainer.h"
#include "game/board/ITerminal.h"

namespace Tarnwick::Game {

// What one match took off the board, laid out on grids of the board's size: the blocks of the
// matched group at their cells, the terminals the group touches (the origin among them) and the
// collectable containers on those cells. The collection refers to the board's items and owns only
// its grids; cells where the match has nothing are empty.
class MatchCollection {
public:
    // Empty grids of columns × rows cells. Throws std::invalid_argument unless columns > 0 and
    // rows >= 0.
    MatchCollection(Engine::Ref<ITerminal> originTerminal, int columns, int rows);

    // The terminal from which the match was found.
    const Engine::Ref<ITerminal>& GetOriginTerminal() const { return _originTerminal; }

    Framework::Grid<IBlock>& GetBlockLayer() { return _blockGrid; }
    const Framework::Grid<IBlock>& GetBlockLayer() const { return _blockGrid; }
    Framework::Grid<ITerminal>& GetTerminalLayer() { return _terminalLayer; }
    const Framework::Grid<ITerminal>& GetTerminalLayer() const { return _terminalLayer; }
    Framework::Grid<ICollectableContainer>& GetCollectableLayer() { return _collectableLayer; }
    const Framework::Grid<ICollectableContainer>& GetCollectableLayer() const { return _collectableLayer; }

private:
    Engine::Ref<ITerminal> _originTerminal;
    Framework::Grid<IBlock> _blockGrid;
    Framework::Grid<ITerminal> _terminalLayer;
    Framework::Grid<ICollectableContainer> _collectableLayer;
};

} // namespace Tarnwick::Game
