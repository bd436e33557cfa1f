#pragma once

#include "game/board/IBoardItem.h"
#include "game/board/TerminalConnection.h"

#include <cstdint>

namespace Tarnwick::Game {

// An end point at the board's edge. A group of blocks that links a terminal to a compatible one
// is a match.
class ITerminal : public IBoardItem {
public:
    virtual std::int32_t GetId() const = 0;
    virtual TerminalConnection GetConnectionType() const = 0;
    virtual void SetConnectionType(TerminalConnection connection) = 0;
    // Shows whether a block touches the terminal; raises the terminal's event only on a change.
    virtual void SetConnectState(bool state) = 0;
    // True when `other` has the same connection type and lies farther from this terminal along
    // that connection's axis than across it.
    virtual bool IsCompatible(const ITerminal& other) const = 0;
};

} // namespace Tarnwick::Game
