/*
 * Composes a block's editor label from the names of its two references, and describes the record
 * to the registry.
 */
#include "game/level/HandColorSet.h"

#include "engine/reflection/TypeRegistry.h"

namespace Tarnwick::Game {

void HandColorSet::UpdateTitle()
{
    const ColorPrototypeSO* color = Color.Get();
    const Engine::SceneObject* drop = Drop.Get();
    // A colour named Red without a drop gives "Red - No Drop"; with neither, " - No Drop".
    _title = (color != nullptr ? color->GetName() : std::string()) + " - " +
             (drop != nullptr ? drop->GetName() : std::string("No Drop"));
}

void HandColorSet::Register(Engine::TypeRegistry& registry)
{
    registry.RegisterRecord<HandColorSet>("HandColorSet")
        .Field("_title", &HandColorSet::_title)
        .Field("Color", &HandColorSet::Color)
        .Field("Drop", &HandColorSet::Drop);
}

} // namespace Tarnwick::Game
