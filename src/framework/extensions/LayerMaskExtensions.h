#pragma once

#include <cstdint>
#include <string_view>

namespace Tarnwick::Framework {

// Layer masks are 32-bit sets with one bit per layer; a layer number wraps modulo 32 (layer -1
// is bit 31).
class LayerMaskExtensions {
public:
    // A mask with only the layer's bit set.
    static std::uint32_t GetMask(std::int32_t layer);
    // True when the mask has the layer's bit set.
    static bool HasLayer(std::uint32_t mask, std::int32_t layer);
    // The same for a layer given by its name in the engine's layer table. Throws
    // std::invalid_argument when no layer has that name.
    static bool HasLayer(std::uint32_t mask, std::string_view layerName);
};

} // namespace Tarnwick::Framework
