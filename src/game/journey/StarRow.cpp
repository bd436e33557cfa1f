/*
 * Colours a row of star images from the left and remembers the number asked for, unclamped, for
 * GetStars.
 */
#include "game/journey/StarRow.h"

#include "engine/reflection/TypeRegistry.h"
#include "engine/ui/Image.h"

namespace Tarnwick::Game {

void StarRow::SetStars(int stars)
{
    _shown = stars;
    for (std::size_t index = 0; index < _stars.size(); ++index) {
        if (Engine::Image* image = _stars[index].Get()) {
            // The index is cast to int because an unsigned comparison would turn -1 stars into a
            // huge number and light the whole row.
            image->SetColor(static_cast<int>(index) < stars ? _earnedColor : _emptyColor);
        }
    }
}

void StarRow::Register(Engine::TypeRegistry& registry)
{
    registry.RegisterObject<StarRow, Engine::Component>("StarRow")
        .Field("_stars", &StarRow::_stars)
        .Field("_earnedColor", &StarRow::_earnedColor)
        .Field("_emptyColor", &StarRow::_emptyColor)
        .Method("SetStars", &StarRow::SetStars);
}

} // namespace Tarnwick::Game
