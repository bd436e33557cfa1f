#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/TextLabel.h"
#include "framework/i18n/DefaultInternationalizationServiceSO.h"
#include "framework/i18n/StringInternationalizableValueSO.h"

#include <string>
#include <vector>

namespace Tarnwick::Engine {
class TypeRegistry;
}

namespace Tarnwick::Game {

// Shows a label's text in the current language. Whoever writes the label writes the source
// (English) text; when that text is the source text of one of `_texts`, or begins with it and a
// space (a prefix such as "Level" before a number), that part is replaced by its translation in
// the current language of `_translations`, or kept when there is none. A text matching none of
// them stays as written.
//
//     {"$type": "TranslatedText", "_label": {"$ref": "#movesLabel"},
//      "_texts": [{"$ref": "i18n/texts/Moves.json"}],
//      "_translations": {"$ref": "i18n/Translations.json"}}
//
// The label is checked after every frame's updates: a new text from its writer, or a change of
// the current language, translates it again. Each translation asks the text's service afresh, so
// a language chosen while the game runs shows at once.
class TranslatedText final : public Engine::Component {
public:
    // Registers "TranslatedText" with "_label", "_texts" and "_translations".
    static void Register(Engine::TypeRegistry& registry);

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    std::string Translate(const std::string& source) const;
    static std::string TranslationOf(Framework::StringInternationalizableValueSO& text);

    Engine::Ref<Engine::TextLabel> _label;
    std::vector<Engine::Ref<Framework::StringInternationalizableValueSO>> _texts;
    Engine::Ref<Framework::DefaultInternationalizationServiceSO> _translations;

    // The source text last written by the label's writer, and what this component made of it.
    std::string _source;
    std::string _shown;
    std::string _isoCode;
    bool _applied = false;
};

} // namespace Tarnwick::Game
