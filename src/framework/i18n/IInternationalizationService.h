#pragma once

#include <string>

namespace Tarnwick::Framework {

// What translates the texts shown to the player: the text of a translation key in the current
// language.
class IInternationalizationService {
public:
    virtual ~IInternationalizationService() = default;

    // True with the translation of `key` in `translatedString`; false with `translatedString`
    // empty when there is none.
    virtual bool TryTranslateString(const std::string& key, std::string& translatedString) = 0;

protected:
    IInternationalizationService() = default;
    IInternationalizationService(const IInternationalizationService&) = default;
    IInternationalizationService& operator=(const IInternationalizationService&) = default;
};

} // namespace Tarnwick::Framework
