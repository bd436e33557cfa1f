#pragma once

#include <string>

namespace Tarnwick::Engine {
class TypeRegistry;
}

namespace Tarnwick::Framework {

// A level recipe a loader can load: its file name in the loader's folder and the first level it
// is meant for.
struct LevelRecipeSet {
    std::string name;
    int minLevel = 0;

    bool operator==(const LevelRecipeSet&) const = default;

    // Registers the record "LevelRecipeSet" with its fields "name" and "minLevel".
    static void Register(Engine::TypeRegistry& registry);
};

} // namespace Tarnwick::Framework
