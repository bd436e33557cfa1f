#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Tarnwick::Engine {

// The language the player's platform is set to, as a lower-case ISO 639 code ("de", "pt",
// "fil"), or the empty text when the platform tells none.
class PlatformLanguage {
public:
    PlatformLanguage() = delete;

    // The value of an environment variable, or nullptr when it is not set.
    using Environment = std::function<const char*(const char* name)>;

    // The language of a locale or language tag: the letters before the first '_', '-', '.' or
    // '@' ("de_DE.UTF-8", "pt-BR", "sr@latin"), lower-cased, when they are two or three ASCII
    // letters; otherwise none (so "C", "C.UTF-8" and "POSIX" name no language).
    static std::string FromLocale(std::string_view locale);

    // The language the desktop's messages are shown in, as gettext finds it: the locale is the
    // first set, non-empty one of LC_ALL, LC_MESSAGES and LANG; when it names a language, the
    // first entry of the colon-separated LANGUAGE list that names one comes first, then the
    // locale's own. A "C" or "POSIX" locale, or none, gives none (LANGUAGE is then ignored).
    static std::string FromEnvironment(const Environment& environment);
    // The same over the process's environment.
    static std::string FromEnvironment();
};

} // namespace Tarnwick::Engine
