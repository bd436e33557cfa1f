#pragma once

#include "engine/core/Ref.h"
#include "framework/i18n/DefaultInternationalizationServiceSO.TranslationKeyPair.h"
#include "framework/i18n/DefaultInternationalizationServiceSO.h"
#include "framework/valuestate/StringValueSO.h"

#include <span>
#include <vector>

namespace Tarnwick::Framework {

// The translations of one key (the text of `Key`), one per language.
//
//     {"Key": {"$ref": "texts/PlayKey.json"}, "TranslationKeyPairs": [{"IsoCode": ..., "Value": ...}]}
class DefaultInternationalizationServiceSO::TranslationSet {
public:
    Engine::Ref<StringValueSO> Key;
    std::vector<TranslationKeyPair> TranslationKeyPairs;

    // A view of the pairs; empty when there are none.
    std::span<const TranslationKeyPair> AsSpan() const { return TranslationKeyPairs; }

    static void Register(Engine::TypeRegistry& registry);
};

} // namespace Tarnwick::Framework
