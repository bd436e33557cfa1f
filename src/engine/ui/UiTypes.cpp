/*
 * Enters the UI types into the shared type registry, each through its own Register method.
 * UiPlacement goes in ahead of UiRect, whose landscape field is of that type; a new UI component
 * needs its call added here.
 */
#include "engine/ui/UiTypes.h"

#include "engine/reflection/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/ShapeLayout.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiPlacement.h"
#include "engine/ui/UiRect.h"

namespace Tarnwick::Engine {

void RegisterUiTypes()
{
    TypeRegistry& registry = TypeRegistry::Instance();
    UiCanvas::Register(registry);
    UiPlacement::Register(registry);
    UiRect::Register(registry);
    HorizontalLayout::Register(registry);
    ShapeLayout::Register(registry);
    Image::Register(registry);
    TextLabel::Register(registry);
    Button::Register(registry);
}

} // namespace Tarnwick::Engine
