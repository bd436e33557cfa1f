/*
 * Tests layer bits in 32-bit masks; a layer given by name is first turned into its number and then
 * takes the numeric path.
 */
#include "framework/extensions/LayerMaskExtensions.h"

#include "engine/util/LayerTable.h"

#include <stdexcept>
#include <string>

namespace Tarnwick::Framework {

std::uint32_t LayerMaskExtensions::GetMask(std::int32_t layer)
{
    // The unsigned remainder is the non-negative one: layer -1 is bit 31.
    return 1U << (static_cast<std::uint32_t>(layer) % 32U);
}

bool LayerMaskExtensions::HasLayer(std::uint32_t mask, std::int32_t layer)
{
    return (mask & GetMask(layer)) != 0U;
}

bool LayerMaskExtensions::HasLayer(std::uint32_t mask, std::string_view layerName)
{
    const std::int32_t layer = Engine::LayerTable::NameToLayer(layerName);
    // A negative number must stop here, because GetMask would wrap it: -1 would quietly test bit
    // 31.
    if (layer < 0) {
        throw std::invalid_argument("LayerMaskExtensions::HasLayer: no layer is named \"" + std::string(layerName) + "\"");
    }
    return HasLayer(mask, layer);
}

} // namespace Tarnwick::Framework
