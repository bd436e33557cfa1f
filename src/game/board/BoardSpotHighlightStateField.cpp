/*
 * Turns a state change into a call of the one callback list that belongs to the new state.
 */
#include "game/board/BoardSpotHighlightStateField.h"

#include "engine/reflection/TypeRegistry.h"

namespace Tarnwick::Game {

void BoardSpotHighlightStateField::SetState(BoardSpotHighlightState state)
{
    if (state == _state) {
        return;
    }
    // Stored before firing, so a callback that reads the state sees the new one, and one that sets
    // the same state again returns early instead of recursing.
    _state = state;
    FireStateEvent();
}

// Does not compare with an earlier state, so BoardSpot can use it on enable to announce a state
// that was not set through SetState.
void BoardSpotHighlightStateField::FireStateEvent() const
{
    switch (_state) {
    case BoardSpotHighlightState::NORMAL:
        _onNormal.Invoke();
        break;
    case BoardSpotHighlightState::HIGHLIGHT:
        _onHighlight.Invoke();
        break;
    case BoardSpotHighlightState::INACTIVE:
        _onInactive.Invoke();
        break;
    }
}

void BoardSpotHighlightStateField::Register(Engine::TypeRegistry& registry)
{
    registry.RegisterRecord<BoardSpotHighlightStateField>("BoardSpotHighlightStateField")
        .Field("_state", &BoardSpotHighlightStateField::_state)
        .Field("_onNormal", &BoardSpotHighlightStateField::_onNormal)
        .Field("_onHighlight", &BoardSpotHighlightStateField::_onHighlight)
        .Field("_onInactive", &BoardSpotHighlightStateField::_onInactive);
}

} // namespace Tarnwick::Game
