#pragma once

#include "engine/core/Ref.h"
#include "game/board/IBlock.h"
#include "game/board/ICollectableContainer.h"
#include "game/board/ITerminal.h"
#include "game/match/MatchLayer.h"

namespace Tarnwick::Game {

// What one match took off the board, laid out on grids of the board's size: the blocks of the
// matched group at their cells, the terminals the group touches (the origin among them) and the
// collectable containers on those cells. The collection refers to the board's items and owns only
// its layers, which hold the matched cells alone; cells where the match has nothing are empty.
class MatchCollection {
public:
    // Empty layers of columns × rows cells. Throws std::invalid_argument unless columns > 0 and
    // rows >= 0.
    MatchCollection(Engine::Ref<ITerminal> originTerminal, int columns, int rows);

    // The terminal from which the match was found.
    const Engine::Ref<ITerminal>& GetOriginTerminal() const { return _originTerminal; }

    MatchLayer<IBlock>& GetBlockLayer() { return _blockGrid; }
    const MatchLayer<IBlock>& GetBlockLayer() const { return _blockGrid; }
    MatchLayer<ITerminal>& GetTerminalLayer() { return _terminalLayer; }
    const MatchLayer<ITerminal>& GetTerminalLayer() const { return _terminalLayer; }
    MatchLayer<ICollectableContainer>& GetCollectableLayer() { return _collectableLayer; }
    const MatchLayer<ICollectableContainer>& GetCollectableLayer() const { return _collectableLayer; }

private:
    Engine::Ref<ITerminal> _originTerminal;
    MatchLayer<IBlock> _blockGrid;
    MatchLayer<ITerminal> _terminalLayer;
    MatchLayer<ICollectableContainer> _collectableLayer;
};

} // namespace Tarnwick::Game
