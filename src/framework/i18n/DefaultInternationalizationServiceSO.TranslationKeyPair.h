#pragma once

#include "engine/core/Ref.h"
#include "framework/i18n/DefaultInternationalizationServiceSO.h"
#include "framework/valuestate/StringValueSO.h"

#include <string>

namespace Tarnwick::Framework {

// One translation of a set: the language code (the text of `IsoCode`) and the translated text.
//
//     {"IsoCode": {"$ref": "languages/De.json"}, "Value": "Spielen"}
class DefaultInternationalizationServiceSO::TranslationKeyPair {
public:
    Engine::Ref<StringValueSO> IsoCode;
    std::string Value;

    static void Register(Engine::TypeRegistry& registry);
};

} // namespace Tarnwick::Framework
