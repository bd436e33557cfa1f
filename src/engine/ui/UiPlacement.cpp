/*
 * Ties each placement value to the name it has in the type registry, as a plain record rather than
 * a component, so that UiRect can hold one as a field.
 */
#include "engine/ui/UiPlacement.h"

#include "engine/reflection/TypeRegistry.h"

namespace Tarnwick::Engine {

void UiPlacement::Register(TypeRegistry& registry)
{
    registry.RegisterRecord<UiPlacement>("UiPlacement")
        .Field("anchorMin", &UiPlacement::anchorMin)
        .Field("anchorMax", &UiPlacement::anchorMax)
        .Field("pivot", &UiPlacement::pivot)
        .Field("anchoredPosition", &UiPlacement::anchoredPosition)
        .Field("sizeDelta", &UiPlacement::sizeDelta);
}

} // namespace Tarnwick::Engine
