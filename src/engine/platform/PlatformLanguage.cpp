/*
 * Reduces locale strings to a bare language code and picks one from the environment's variables.
 * FromEnvironment settles the locale first and reads the LANGUAGE list only when that locale names
 * a language. Each list entry passes through the same FromLocale test as the locale itself.
 */
#include "engine/platform/PlatformLanguage.h"

#include <cstdlib>

namespace Tarnwick::Engine {

namespace {
bool IsAsciiLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

char ToLower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// An unset variable and an empty one both become an empty view. The view borrows the environment's
// text, which must outlive it.
std::string_view Variable(const PlatformLanguage::Environment& environment, const char* name)
{
    const char* value = environment(name);
    return value == nullptr ? std::string_view() : std::string_view(value);
}

// The first entry of a colon-separated list that names a language.
std::string FirstOfList(std::string_view list)
{
    while (!list.empty()) {
        const std::size_t colon = list.find(':');
        std::string language = PlatformLanguage::FromLocale(list.substr(0, colon));
        // "C:de:fr" gives "de": "C" is rejected and cut off with its colon. The last entry must
        // return here, since npos + 1 wraps to 0 and the list would never shrink.
        if (!language.empty() || colon == std::string_view::npos) {
            return language;
        }
        list.remove_prefix(colon + 1);
    }
    return {};
}
} // namespace

std::string PlatformLanguage::FromLocale(std::string_view locale)
{
    const std::string_view letters = locale.substr(0, locale.find_first_of("_-.@"));
    if (letters.size() < 2 || letters.size() > 3) {
        return {};
    }
    std::string language;
    for (const char c : letters) {
        if (!IsAsciiLetter(c)) {
            return {};
        }
        language += ToLower(c);
    }
    return language;
}

std::string PlatformLanguage::FromEnvironment(const Environment& environment)
{
    std::string_view locale;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        locale = Variable(environment, name);
        // The first non-empty variable decides even if it names no language: LC_ALL "C" with LANG
        // "de_DE" gives none.
        if (!locale.empty()) {
            break;
        }
    }
    std::string language = FromLocale(locale);
    if (language.empty()) {
        return language;
    }
    std::string preferred = FirstOfList(Variable(environment, "LANGUAGE"));
    return preferred.empty() ? language : preferred;
}

std::string PlatformLanguage::FromEnvironment()
{
    return FromEnvironment([](const char* name) -> const char* { return std::getenv(name); });
}

} // namespace Tarnwick::Engine
