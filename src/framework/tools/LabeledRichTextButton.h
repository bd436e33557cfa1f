#pragma once

#include "framework/tools/LabeledButtonBase.h"

namespace Tarnwick::Engine {
class TypeRegistry;
}

namespace Tarnwick::Framework {

// A labelled button whose label is meant for rich text: the label's text and the click listeners,
// nothing on enable or disable. (The engine has one text label kind, which draws both.)
class LabeledRichTextButton final : public LabeledButtonBase {
public:
    // Registers "LabeledRichTextButton".
    static void Register(Engine::TypeRegistry& registry);
};

} // namespace Tarnwick::Framework
