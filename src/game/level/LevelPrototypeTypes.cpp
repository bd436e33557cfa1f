/*
 * Fills the shared type registry with the records, goal asset and enumeration that describe a
 * level, then with the abstract level asset built on them.
 */
#include "game/level/LevelPrototypeTypes.h"

#include "engine/reflection/TypeRegistry.h"
#include "game/goals/GoalSO.h"
#include "game/level/BoardGridPrototype.h"
#include "game/level/BoardGridPrototypeCell.h"
#include "game/level/FirstStep.h"
#include "game/level/GoalSet.h"
#include "game/level/HandColorSet.h"
#include "game/level/HandSet.h"
#include "game/level/LevelPrototypeSO.h"
#include "game/level/StarThresholds.h"

namespace Tarnwick::Game {

void RegisterLevelPrototypeTypes()
{
    Engine::TypeRegistry& registry = Engine::TypeRegistry::Instance();
    BoardGridPrototypeCell::Register(registry);
    BoardGridPrototype::Register(registry);
    HandColorSet::Register(registry);
    HandSet::Register(registry);
    GoalSO::Register(registry);
    GoalSet::Register(registry);
    StarThresholds::Register(registry);
    // Content refers to the steps by these names. NONE is also what a level asset holds until its
    // _firstStep is set.
    registry.RegisterEnum<FirstStep>("FirstStep", {{"NONE", 0},
                                                   {"DRAG", 1},
                                                   {"TURN", 2},
                                                   {"COLLECTABLE_GOAL", 3},
                                                   {"BLOCK_GOAL", 4}});
    // Follows GoalSet, StarThresholds and FirstStep, which are the types of its _goals, _stars and
    // _firstStep fields.
    LevelPrototypeSO::Register(registry);
}

} // namespace Tarnwick::Game
