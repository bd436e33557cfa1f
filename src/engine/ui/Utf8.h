#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Tarnwick::Engine {

// Reads UTF-8 text one character at a time.
class Utf8 {
public:
    // The character starting at `at`, moving `at` past it. A malformed sequence reads as U+FFFD
    // and moves on by one byte, so that bad text still shows and never stops the reader.
    static char32_t Next(std::string_view text, std::size_t& at);
    // Appends the character's UTF-8 form. A surrogate or a value past U+10FFFF, which UTF-8 cannot
    // hold, appends U+FFFD.
    static void Append(std::string& text, char32_t codepoint);

    static constexpr char32_t replacement = 0xFFFD;
};

} // namespace Tarnwick::Engine
