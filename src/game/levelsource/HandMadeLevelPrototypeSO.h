#pragma once

#include "engine/core/Ref.h"
#include "game/level/BoardGridPrototype.h"
#include "game/level/HandSet.h"
#include "game/level/LevelPrototypeSO.h"
#include "game/levelsource/BoardPrototypeSO.h"

#include <cstdint>
#include <vector>

namespace Tarnwick::Engine {
class TypeRegistry;
}

namespace Tarnwick::Game {

// A level authored by hand: a board asset and the tiles the hand deals, in order. Its moves are
// the number of tiles (kept so by the on-edit hook).
class HandMadeLevelPrototypeSO final : public LevelPrototypeSO {
public:
    // The board of the board asset, the authored hand sequence (a view of this asset's own array),
    // new goals from the goal sets, the hand spots and the moves. Without a board asset the board
    // is empty and an error naming this asset is logged.
    LevelPrototype GetLevelPrototype() const override;

    const Engine::Ref<BoardPrototypeSO>& GetBoardPrototype() const { return _boardPrototype; }
    const std::vector<HandSet>& GetHandSequence() const { return _handSequence; }

    // Editor hooks: moves follow the hand sequence's length; colour set titles are refreshed
    // before saving.
    void OnEdit();
    void BeforeSave();

    // Registers "HandMadeLevelPrototypeSO" with its fields "_boardPrototype", "_handSequence",
    // "_grid" and "_boardHasCode" and the two hooks.
    static void Register(Engine::TypeRegistry& registry);

private:
    Engine::Ref<BoardPrototypeSO> _boardPrototype;
    std::vector<HandSet> _handSequence;
    // Stored with the asset; nothing at run time reads them.
    BoardGridPrototype _grid;
    std::int32_t _boardHasCode = -1;
};

} // namespace Tarnwick::Game
