#pragma once

#include "framework/events/BooleanEventField.h"
#include "game/board/BoardTileItem.h"
#include "game/board/ITerminal.h"

#include <cstdint>

namespace Tarnwick::Engine {
class TypeRegistry;
}

namespace Tarnwick::Game {

// An end point at the board's edge. It lights up while a block touches it; a group of blocks that
// links it to a compatible terminal is a match.
class BoardTerminal final : public BoardTileItem<ITerminal> {
public:
    // The identifier set in the editor.
    std::int32_t GetId() const override { return _hash; }
    TerminalConnection GetConnectionType() const override { return _terminalConnection; }
    void SetConnectionType(TerminalConnection connection) override { _terminalConnection = connection; }
    // Stores a state that differs from the current one and raises _onConnectedEvent with it.
    void SetConnectState(bool state) override;
    // Same connection type, and farther apart along its axis than across it: for LeftToRight the
    // distance along world x must exceed the one along world z, for TopToBottom the other way
    // round (height is ignored). Terminals exactly diagonal to each other never pair; any other
    // connection value pairs with nothing.
    bool IsCompatible(const ITerminal& other) const override;

    bool GetConnectedState() const { return _connectedState; }
    Framework::BooleanEventField& GetOnConnectedEvent() { return _onConnectedEvent; }

    static void Register(Engine::TypeRegistry& registry);

private:
    TerminalConnection _terminalConnection = TerminalConnection::TopToBottom;
    Framework::BooleanEventField _onConnectedEvent;
    std::int32_t _hash = 0;
    bool _connectedState = false;
};

} // namespace Tarnwick::Game
