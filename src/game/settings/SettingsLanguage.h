#pragma once

#include "engine/core/Ref.h"
#include "framework/valuestate/StringValueSO.h"

#include <string>

namespace Tarnwick::Engine {
class TypeRegistry;
}

namespace Tarnwick::Game {

// A language the player can choose: its code (the text of `IsoCode`, as the translations use it)
// and its name as shown in the settings, in the language itself ("Deutsch").
//
//     {"IsoCode": {"$ref": "i18n/languages/De.json"}, "Name": "Deutsch"}
class SettingsLanguage {
public:
    Engine::Ref<Framework::StringValueSO> IsoCode;
    std::string Name;

    // The code, or the empty text without one.
    std::string Code() const;

    // Registers the record "SettingsLanguage" with "IsoCode" and "Name".
    static void Register(Engine::TypeRegistry& registry);
};

} // namespace Tarnwick::Game
