#pragma once

#include <span>
#include <string>

namespace Tarnwick::Engine {

// What the browser's navigator tells and does for the game (web builds only): the language the
// browser is set to and its vibrate call. Both work where the navigator lacks them (desktop
// browsers without vibration, node in tests).
class BrowserNavigator {
public:
    BrowserNavigator() = delete;

    // navigator.language as a language code (PlatformLanguage::FromLocale: "de-AT" gives "de");
    // none when there is no navigator or it tells no language.
    static std::string Language();

    // Hands the pattern (milliseconds of vibration and of pause in turn) to navigator.vibrate;
    // false when the browser has no vibrate call or the pattern is empty.
    static bool Vibrate(std::span<const int> pattern);
};

} // namespace Tarnwick::Engine
