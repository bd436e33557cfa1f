/*
 * Asks the browser's navigator for its language and passes vibration patterns to it, checking in
 * JavaScript that each feature exists before using it.
 */
#include "engine/web/BrowserNavigator.h"

#include "engine/platform/PlatformLanguage.h"

#include <emscripten/emscripten.h>

#include <array>

namespace Tarnwick::Engine {

namespace {

EM_JS(void, tarnwick_navigator_language, (char* buffer, int size), {
    const language = typeof navigator === "object" && navigator !== null && typeof navigator.language === "string"
        ? navigator.language : "";
    stringToUTF8(language, buffer, size);
});

EM_JS(int, tarnwick_navigator_vibrate, (const int* pattern, int count), {
    if (typeof navigator !== "object" || navigator === null || typeof navigator.vibrate !== "function") {
        return 0;
    }
    const milliseconds = [];
    for (let i = 0; i < count; ++i) {
        // HEAP32 is indexed in 4-byte units, so the byte address is divided by 4: address 1024
        // becomes index 256.
        milliseconds.push(HEAP32[(pattern >> 2) + i]);
    }
    navigator.vibrate(milliseconds);
    return 1;
});

// Language tags are short; a longer one still begins with its language.
constexpr int kLanguageBufferSize = 64;

} // namespace

std::string BrowserNavigator::Language()
{
    std::array<char, kLanguageBufferSize> buffer{};
    // stringToUTF8 cuts the tag to fit and always ends it with a zero, so at most 63 bytes of it
    // arrive.
    tarnwick_navigator_language(buffer.data(), kLanguageBufferSize);
    return PlatformLanguage::FromLocale(buffer.data());
}

bool BrowserNavigator::Vibrate(std::span<const int> pattern)
{
    if (pattern.empty()) {
        return false;
    }
    // True means that the call was made; the browser's own answer to it is not passed on.
    return tarnwick_navigator_vibrate(pattern.data(), static_cast<int>(pattern.size())) != 0;
}

} // namespace Tarnwick::Engine
