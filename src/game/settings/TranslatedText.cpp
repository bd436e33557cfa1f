/*
 * Translates a label in place by remembering the text it last wrote: a label that differs from
 * `_shown` has been rewritten by someone else and holds a new source text. LateUpdate detects that
 * or a language change, Translate finds the matching entry, and TranslationOf asks that entry's
 * service.
 */
#include "game/settings/TranslatedText.h"

#include "engine/log/DebugLog.h"
#include "engine/reflection/TypeRegistry.h"

namespace Tarnwick::Game {

void TranslatedText::Awake()
{
    if (_label.Get() == nullptr) {
        Engine::DebugLog::LogError("TranslatedText on " + GetObjectName() + ": _label is not set; nothing is translated");
    }
}

void TranslatedText::LateUpdate()
{
    Engine::TextLabel* label = _label.Get();
    if (label == nullptr) {
        return;
    }
    Framework::DefaultInternationalizationServiceSO* translations = _translations.Get();
    static const std::string none;
    const std::string& isoCode = translations != nullptr ? translations->CurrentIsoCode() : none;
    // `_applied` forces the first pass, when `_shown` does not yet describe anything this
    // component wrote.
    const bool rewritten = !_applied || label->GetText() != _shown;
    if (!rewritten && isoCode == _isoCode) {
        return;
    }
    // After a mere language change the label still holds the old translation, which would match no
    // source text, so the kept `_source` is used again.
    if (rewritten) {
        _source = label->GetText();
    }
    _isoCode = isoCode;
    _shown = Translate(_source);
    _applied = true;
    label->SetText(_shown);
}

std::string TranslatedText::Translate(const std::string& source) const
{
    // The first match in list order wins, so the order matters when one source text is a prefix of
    // another.
    for (const Engine::Ref<Framework::StringInternationalizableValueSO>& ref : _texts) {
        Framework::StringInternationalizableValueSO* text = ref.Get();
        if (text == nullptr) {
            continue;
        }
        const std::string& original = text->OriginalValue();
        if (source == original) {
            return TranslationOf(*text);
        }
        // For "Level 12" and the entry "Level", 8 > 5, the first five characters agree and
        // character 5 is a space, so " 12" is appended to the translation. "Levels" fails on the
        // space.
        const bool prefix = source.size() > original.size() && source.compare(0, original.size(), original) == 0 &&
                            source[original.size()] == ' ';
        if (prefix) {
            return TranslationOf(*text) + source.substr(original.size());
        }
    }
    return source;
}

std::string TranslatedText::TranslationOf(Framework::StringInternationalizableValueSO& text)
{
    Framework::InternationalizationServiceSO* service = text.InternationalizationService().Get();
    Framework::StringValueSO* key = text.InternationalizationKey().Get();
    std::string translation;
    if (service != nullptr && key != nullptr && service->TryTranslateString(key->GetValue(), translation)) {
        return translation;
    }
    return text.OriginalValue();
}

void TranslatedText::Register(Engine::TypeRegistry& registry)
{
    registry.RegisterObject<TranslatedText, Engine::Component>("TranslatedText")
        .Field("_label", &TranslatedText::_label)
        .Field("_texts", &TranslatedText::_texts)
        .Field("_translations", &TranslatedText::_translations);
}

} // namespace Tarnwick::Game
