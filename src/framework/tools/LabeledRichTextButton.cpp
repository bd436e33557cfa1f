/*
 * Makes the rich text button known to the engine's type registry.
 */
#include "framework/tools/LabeledRichTextButton.h"

#include "engine/reflection/TypeRegistry.h"

namespace Tarnwick::Framework {

void LabeledRichTextButton::Register(Engine::TypeRegistry& registry)
{
    // No fields are added here, since LabeledButtonBase registers "_button" and "_label" itself.
    registry.RegisterObject<LabeledRichTextButton, LabeledButtonBase>("LabeledRichTextButton");
}

} // namespace Tarnwick::Framework
