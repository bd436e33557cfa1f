/*
 * Relabels the colour sets of a dealt tile and describes the tile's record to the registry.
 */
#include "game/level/HandSet.h"

#include "engine/reflection/TypeRegistry.h"

namespace Tarnwick::Game {

void HandSet::UpdateTitles()
{
    // Taken by reference: on a copy the new label would be lost.
    for (HandColorSet& set : handColorSets) {
        set.UpdateTitle();
    }
}

void HandSet::Register(Engine::TypeRegistry& registry)
{
    registry.RegisterRecord<HandSet>("HandSet")
        .Field("tile", &HandSet::tile)
        .Field("orientation", &HandSet::orientation)
        .Field("blockColors", &HandSet::blockColors)
        .Field("handColorSets", &HandSet::handColorSets);
}

} // namespace Tarnwick::Game
