#pragma once

#include <cstdint>

namespace Tarnwick::Engine {

class GlyphAtlas;
class Sprite;

// What a UI batch samples: plain white (flat colours), a glyph atlas (text, and flat colours
// through its solid corner at UV 0, 0) or a sprite's picture.
struct UiTexture {
    enum class Kind { White, Atlas, Sprite };

    Kind kind = Kind::White;
    const GlyphAtlas* atlas = nullptr;
    const Sprite* sprite = nullptr;

    bool operator==(const UiTexture& other) const
    {
        return kind == other.kind && atlas == other.atlas && sprite == other.sprite;
    }
};

} // namespace Tarnwick::Engine
