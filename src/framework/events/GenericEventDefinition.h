#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace Tarnwick::Engine {
class TypeRegistry;
}

namespace Tarnwick::Framework {

// One generic event as designers list it: its name, and its id derived from the name when the
// settings are saved. Content gives it as {"Name": "OnGrabTile1", "Id": 1211395608}.
struct GenericEventDefinition {
    std::string Name;
    std::int32_t Id = 0;

    // Sets Id to the text hash of Name when Name is not empty (run just before saving; loading
    // keeps the stored Id).
    void OnBeforeSave();

    std::int32_t GetHashCode() const { return Id; }

    friend bool operator==(const GenericEventDefinition&, const GenericEventDefinition&) = default;

    // Registers the record "GenericEventDefinition" with its fields "Name" and "Id".
    static void Register(Engine::TypeRegistry& registry);
};

} // namespace Tarnwick::Framework

template <>
struct std::hash<Tarnwick::Framework::GenericEventDefinition> {
    std::size_t operator()(const Tarnwick::Framework::GenericEventDefinition& definition) const noexcept
    {
        return std::hash<std::int32_t>()(definition.GetHashCode());
    }
};
