#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace Tarnwick::Engine {

// The engine's table of the 32 object layers and their names.
//
// Layer 0 is named "Default"; the other layers have no name until the project gives them one.
// One process-wide table, used from the main thread only.
class LayerTable {
public:
    static constexpr std::int32_t LayerCount = 32;

    // Names a layer; an empty name removes the layer's name. Throws std::out_of_range for a layer
    // outside 0 to 31.
    static void SetLayerName(std::int32_t layer, std::string name);

    // The layer's name, empty when it has none. Throws std::out_of_range for a layer outside 0 to 31.
    static const std::string& LayerToName(std::int32_t layer);

    // The lowest layer with that name, or -1 when no layer has it (an empty name never matches).
    static std::int32_t NameToLayer(std::string_view name);

    // Back to the start: only layer 0 named.
    static void Reset();

private:
    using Names = std::array<std::string, LayerCount>;

    static Names StartingNames();
    static Names& CurrentNames();
    static void RequireLayer(std::int32_t layer);
};

} // namespace Tarnwick::Engine
