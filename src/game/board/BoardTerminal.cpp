/*
 * Decides whether two terminals can pair and raises an event when the connected state flips.
 */
#include "game/board/BoardTerminal.h"

#include "engine/reflection/TypeRegistry.h"

#include <cmath>

namespace Tarnwick::Game {

void BoardTerminal::SetConnectState(bool state)
{
    if (state == _connectedState) {
        return;
    }
    _connectedState = state;
    _onConnectedEvent.Invoke(state);
}

bool BoardTerminal::IsCompatible(const ITerminal& other) const
{
    // Checked first, so one switch on this terminal's own type serves for both.
    if (other.GetConnectionType() != _terminalConnection) {
        return false;
    }
    const glm::vec3 here = GetWorldPosition();
    const glm::vec3 there = other.GetWorldPosition();
    // Absolute distances make the order of the two terminals irrelevant. From (0, 0, 0) to (5, 0,
    // 1), dx is 5 and dz is 1: a LeftToRight pair matches, a TopToBottom pair does not.
    const float dx = std::fabs(there.x - here.x);
    const float dz = std::fabs(there.z - here.z);
    switch (_terminalConnection) {
    case TerminalConnection::LeftToRight:
        return dx > dz;
    case TerminalConnection::TopToBottom:
        return dz > dx;
    }
    // Reached only when the stored connection is neither of the two named values.
    return false;
}

void BoardTerminal::Register(Engine::TypeRegistry& registry)
{
    registry.RegisterObject<BoardTerminal, BoardTile>("BoardTerminal")
        .Field("_terminalConnection", &BoardTerminal::_terminalConnection)
        .Field("_onConnectedEvent", &BoardTerminal::_onConnectedEvent)
        .Field("_hash", &BoardTerminal::_hash)
        .Field("_connectedState", &BoardTerminal::_connectedState)
        .Method("SetConnectState", &BoardTerminal::SetConnectState);
}

} // namespace Tarnwick::Game
