#pragma once

#include <string>

namespace Tarnwick::Engine {
class TypeRegistry;
}

namespace Tarnwick::Framework {

// A language code travelling as a value.
class InternationalizationData {
public:
    InternationalizationData() = default;
    explicit InternationalizationData(std::string isoCode);

    std::string IsoCode;

    // Registers the record "InternationalizationData" with its field "IsoCode".
    static void Register(Engine::TypeRegistry& registry);
};

} // namespace Tarnwick::Framework
