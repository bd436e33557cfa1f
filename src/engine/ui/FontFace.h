#pragma once

// The stb_truetype state behind a Font, shared by Font.cpp and GlyphAtlas.cpp only.
#include "engine/ui/Font.h"

#include <stb/stb_truetype.h>

namespace Tarnwick::Engine {

struct Font::Face {
    stbtt_fontinfo info{};
};

} // namespace Tarnwick::Engine
