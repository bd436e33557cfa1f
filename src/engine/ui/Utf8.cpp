/*
 * Converts between UTF-8 bytes and code points. Next reads the length from the lead byte, checks
 * the bytes that follow and moves the index on every path, so a reading loop ends. Append does the
 * reverse and writes only what Next accepts.
 */
#include "engine/ui/Utf8.h"

namespace Tarnwick::Engine {

char32_t Utf8::Next(std::string_view text, std::size_t& at)
{
    // The caller must ensure that `at` is inside the text; it is not checked here.
    const auto lead = static_cast<unsigned char>(text[at]);
    int length = 0;
    char32_t codepoint = 0;
    if (lead < 0x80) {
        ++at;
        return lead;
    }
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        codepoint = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        codepoint = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        codepoint = lead & 0x07;
    } else {
        ++at;
        return replacement;
    }
    if (at + static_cast<std::size_t>(length) > text.size()) {
        ++at;
        return replacement;
    }
    for (int i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[at + static_cast<std::size_t>(i)]);
        // Stepping over the lead byte alone lets the unexpected byte be read afresh: C3 41 gives
        // U+FFFD, then 'A'.
        if ((next & 0xC0) != 0x80) {
            ++at;
            return replacement;
        }
        codepoint = (codepoint << 6) | (next & 0x3F);
    }
    // Overlong forms and surrogates are malformed too.
    static constexpr char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    // C0 80, for one, decodes to 0, below the 0x80 that two bytes must reach.
    if (codepoint < smallest[length] || codepoint > 0x10FFFF || (codepoint >= 0xD800 && codepoint <= 0xDFFF)) {
        ++at;
        return replacement;
    }
    at += static_cast<std::size_t>(length);
    return codepoint;
}

void Utf8::Append(std::string& text, char32_t codepoint)
{
    if (codepoint > 0x10FFFF || (codepoint >= 0xD800 && codepoint <= 0xDFFF)) {
        codepoint = replacement;
    }
    if (codepoint < 0x80) {
        text += static_cast<char>(codepoint);
        return;
    }
    int length = codepoint < 0x800 ? 2 : (codepoint < 0x10000 ? 3 : 4);
    static constexpr unsigned char leads[] = {0, 0, 0xC0, 0xE0, 0xF0};
    char bytes[4];
    // Filled from the last byte back, six bits each: U+20AC gives AC, then 82, and the remaining 2
    // goes into the lead E2.
    for (int i = length - 1; i > 0; --i) {
        bytes[i] = static_cast<char>(0x80 | (codepoint & 0x3F));
        codepoint >>= 6;
    }
    bytes[0] = static_cast<char>(leads[length] | codepoint);
    text.append(bytes, static_cast<std::size_t>(length));
}

} // namespace Tarnwick::Engine
