#pragma once

#include <string>
#include <vector>

namespace Tarnwick::Engine {
class TypeRegistry;
}

namespace Tarnwick::Framework {

// The parameter names of one generic event (AnalyticsTranslatorEventServiceSO::
// GenericEventTranslationSet): for each kind of value, the name of the value at each position.
struct GenericEventTranslationSet {
    std::string EventName;
    std::vector<std::string> Integers;
    std::vector<std::string> Strings;
    std::vector<std::string> Floats;
    std::vector<std::string> Booleans;

    // Registers the record "AnalyticsTranslatorEventServiceSO.GenericEventTranslationSet".
    static void Register(Engine::TypeRegistry& registry);
};

} // namespace Tarnwick::Framework
