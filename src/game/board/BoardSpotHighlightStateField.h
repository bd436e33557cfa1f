#pragma once

#include "engine/callbacks/BindableCallbackList.h"
#include "game/board/BoardSpotHighlightState.h"

namespace Tarnwick::Engine {
class TypeRegistry;
}

namespace Tarnwick::Game {

// A spot's highlight state and the callback lists, one per state, that the editor wires to the
// spot's looks. Any state can follow any other; each change fires exactly the new state's list,
// and writing the state it already has fires nothing.
class BoardSpotHighlightStateField {
public:
    using Callbacks = Engine::BindableCallbackList<>;

    BoardSpotHighlightState GetState() const { return _state; }
    // Stores a state that differs from the current one and fires its list.
    void SetState(BoardSpotHighlightState state);

    // Fires the list of the current state: _onNormal, _onHighlight or _onInactive; a value outside
    // the three states fires nothing.
    void FireStateEvent() const;

    Callbacks& GetOnNormal() { return _onNormal; }
    Callbacks& GetOnHighlight() { return _onHighlight; }
    Callbacks& GetOnInactive() { return _onInactive; }

    static void Register(Engine::TypeRegistry& registry);

private:
    BoardSpotHighlightState _state = BoardSpotHighlightState::NORMAL;
    Callbacks _onNormal;
    Callbacks _onHighlight;
    Callbacks _onInactive;
};

} // namespace Tarnwick::Game
