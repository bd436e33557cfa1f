#pragma once

#include <cstddef>
#include <string>

namespace Tarnwick::Engine {
class TypeRegistry;
}

namespace Tarnwick::Game {

// One cell of a level's board text. Each character of the key names one board item to create in
// the cell through the board item dictionary, so a cell can stack several items. An empty key
// (also what a board text entry that is not a text becomes) creates nothing.
struct BoardGridPrototypeCell {
    std::string key;

    bool operator==(const BoardGridPrototypeCell&) const = default;

    // The hash of the key.
    std::size_t Hash() const { return std::hash<std::string>{}(key); }

    // Registers the record "BoardGridPrototypeCell" with its field "key".
    static void Register(Engine::TypeRegistry& registry);
};

} // namespace Tarnwick::Game
