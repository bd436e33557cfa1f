/*
 * Keeps the layer names in one function-local static array, built on first use. Access by number
 * passes the same range check before the number becomes an array index, while lookup by name scans
 * upward from layer 0.
 */
#include "engine/util/LayerTable.h"

#include <stdexcept>
#include <utility>

namespace Tarnwick::Engine {

LayerTable::Names LayerTable::StartingNames()
{
    Names names{};
    names[0] = "Default";
    return names;
}

LayerTable::Names& LayerTable::CurrentNames()
{
    static Names names = StartingNames();
    return names;
}

void LayerTable::RequireLayer(std::int32_t layer)
{
    if (layer < 0 || layer >= LayerCount) {
        throw std::out_of_range("LayerTable: layer " + std::to_string(layer) + " is outside 0 to "
            + std::to_string(LayerCount - 1));
    }
}

void LayerTable::SetLayerName(std::int32_t layer, std::string name)
{
    RequireLayer(layer);
    CurrentNames()[static_cast<std::size_t>(layer)] = std::move(name);
}

// The reference points into the table itself, so a later SetLayerName or Reset changes the text it
// shows.
const std::string& LayerTable::LayerToName(std::int32_t layer)
{
    RequireLayer(layer);
    return CurrentNames()[static_cast<std::size_t>(layer)];
}

std::int32_t LayerTable::NameToLayer(std::string_view name)
{
    // Unnamed layers hold empty strings, so without this check an empty name would match layer 1
    // in a fresh table.
    if (name.empty()) {
        return -1;
    }
    const Names& names = CurrentNames();
    for (std::int32_t layer = 0; layer < LayerCount; ++layer) {
        if (names[static_cast<std::size_t>(layer)] == name) {
            return layer;
        }
    }
    return -1;
}

void LayerTable::Reset()
{
    CurrentNames() = StartingNames();
}

} // namespace Tarnwick::Engine
