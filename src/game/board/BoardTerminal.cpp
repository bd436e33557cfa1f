#include "game/board/BoardTerminal.h"

#include "engine/reflection/TypeRegistry.h"
#include "engine/scene/SceneObject.h"

#include <cmath>
#include <typeinfo>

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
    // The match search asks this for every pair of terminals a group touches. Between two board
    // terminals (the usual case) it reads the other's fields directly instead of through two
    // interface calls, which WebAssembly cannot inline.
    const auto* board = typeid(other) == typeid(BoardTerminal) ? static_cast<const BoardTerminal*>(&other) : nullptr;
    const TerminalConnection connection = board != nullptr ? board->_terminalConnection : other.GetConnectionType();
    if (connection != _terminalConnection) {
        return false;
    }
    // The transforms through the scene objects, whose accessors are inline.
    const glm::vec3 here = GetSceneObject().GetTransform().GetPosition();
    const glm::vec3 there =
        board != nullptr ? board->GetSceneObject().GetTransform().GetPosition() : other.GetWorldPosition();
    const float dx = std::fabs(there.x - here.x);
    const float dz = std::fabs(there.z - here.z);
    switch (_terminalConnection) {
    case TerminalConnection::LeftToRight:
        return dx > dz;
    case TerminalConnection::TopToBottom:
        return dz > dx;
    }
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
