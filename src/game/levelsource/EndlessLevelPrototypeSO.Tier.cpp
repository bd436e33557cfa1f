/*
 * Binds the tier's members to their stored names; levelTemplate is stored as "template", a keyword
 * that cannot name a C++ member.
 */
#include "game/levelsource/EndlessLevelPrototypeSO.Tier.h"

#include "engine/reflection/TypeRegistry.h"

namespace Tarnwick::Game {

void EndlessLevelPrototypeSO::Tier::Register(Engine::TypeRegistry& registry)
{
    registry.RegisterRecord<Tier>("EndlessLevelPrototypeSO.Tier")
        .Field("fromLevel", &Tier::fromLevel)
        .Field("template", &Tier::levelTemplate)
        .Field("movesToSpare", &Tier::movesToSpare);
}

} // namespace Tarnwick::Game
