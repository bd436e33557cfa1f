/*
 * Assembles a playable level from a board asset and an authored hand sequence, with goals, hand
 * spots and moves taken from the base class. Two registered hooks keep the stored data in step: an
 * edit sets the move count, and a save refreshes the titles.
 */
#include "game/levelsource/HandMadeLevelPrototypeSO.h"

#include "engine/log/DebugLog.h"
#include "engine/reflection/TypeRegistry.h"
#include "framework/progress/RequiredAsset.h"
#include "game/goals/Goal.h"

#include <span>

namespace Tarnwick::Game {

LevelPrototype HandMadeLevelPrototypeSO::GetLevelPrototype() const
{
    BoardGridPrototype board;
    if (const BoardPrototypeSO* boardPrototype = _boardPrototype.Get()) {
        board = boardPrototype->GetBoard();
    } else {
        Engine::DebugLog::LogError(Framework::RequiredAsset::Describe(*this) + ": _boardPrototype is not set");
    }
    // The span points into _handSequence, so this asset must outlive the returned prototype and
    // the sequence must not be resized meanwhile.
    return LevelPrototype(std::move(board), std::span<const HandSet>(_handSequence), CreateGoals(), GetHandSpots(),
                          GetMoves());
}

void HandMadeLevelPrototypeSO::OnEdit()
{
    // A sequence of three sets asks for 3 moves, an empty one for 0.
    SetMoves(static_cast<int>(_handSequence.size()));
}

void HandMadeLevelPrototypeSO::BeforeSave()
{
    for (HandSet& set : _handSequence) {
        set.UpdateTitles();
    }
}

void HandMadeLevelPrototypeSO::Register(Engine::TypeRegistry& registry)
{
    registry.RegisterObject<HandMadeLevelPrototypeSO, LevelPrototypeSO>("HandMadeLevelPrototypeSO")
        .Field("_boardPrototype", &HandMadeLevelPrototypeSO::_boardPrototype)
        .Field("_handSequence", &HandMadeLevelPrototypeSO::_handSequence)
        .Field("_grid", &HandMadeLevelPrototypeSO::_grid)
        .Field("_boardHasCode", &HandMadeLevelPrototypeSO::_boardHasCode)
        .OnEdit([](HandMadeLevelPrototypeSO& level) { level.OnEdit(); })
        .BeforeSave([](HandMadeLevelPrototypeSO& level) { level.BeforeSave(); });
}

} // namespace Tarnwick::Game
