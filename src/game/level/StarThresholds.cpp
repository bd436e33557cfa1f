/*
 * Rates a win by its moves left.
 */
#include "game/level/StarThresholds.h"

#include "engine/reflection/TypeRegistry.h"

#include <algorithm>

namespace Tarnwick::Game {

int StarThresholds::StarsFor(int movesLeft) const
{
    const int left = std::max(0, movesLeft);
    const int two = std::max(0, twoStars);
    // Keeps the tiers in order: with twoStars 5 and threeStars 2, 4 moves left earn one star and 5
    // earn three.
    const int three = std::max(two, threeStars);
    return 1 + (left >= two ? 1 : 0) + (left >= three ? 1 : 0);
}

void StarThresholds::Register(Engine::TypeRegistry& registry)
{
    registry.RegisterRecord<StarThresholds>("StarThresholds")
        .Field("twoStars", &StarThresholds::twoStars)
        .Field("threeStars", &StarThresholds::threeStars);
}

} // namespace Tarnwick::Game
