/*
 * Hashes UTF-8 text by its UTF-16 code units. Of decodes one code point at a time, splits those
 * above 0xFFFF into a surrogate pair and feeds the units to an Accumulator, which runs one hash
 * over even positions and one over odd. A zero unit ends the walk early.
 */
#include "framework/text/TextHash.h"

namespace Tarnwick::Framework {

namespace {
constexpr char32_t Replacement = 0xFFFD;

// Decodes the code point at `index` and moves past it; malformed input gives U+FFFD and moves
// one byte.
char32_t DecodeUtf8(std::string_view text, std::size_t& index)
{
    const auto lead = static_cast<unsigned char>(text[index]);
    // The lead byte's high bits give the length: 0xE2 gives 3, and a stray continuation byte such
    // as 0x82 gives 0.
    int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    if (length == 0 || index + static_cast<std::size_t>(length) > text.size()) {
        ++index;
        return Replacement;
    }
    // The mask keeps the payload bits: for E2 82 AC it leaves 0x2, and the loop makes 0x82, then
    // 0x20AC.
    char32_t point = length == 1 ? lead : lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[index + static_cast<std::size_t>(i)]);
        if ((next & 0xC0) != 0x80) {
            ++index;
            return Replacement;
        }
        point = (point << 6) | (next & 0x3F);
    }
    // Indexed by length to catch overlong forms: C0 80 decodes to 0, below 0x80, so it becomes
    // U+FFFD and does not end the walk as a zero.
    static constexpr char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    index += static_cast<std::size_t>(length);
    if (point < smallest[length] || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) {
        return Replacement;
    }
    return point;
}

class Accumulator {
public:
    // False once a zero unit ends the walk.
    bool Add(std::uint16_t unit)
    {
        if (unit == 0) {
            return false;
        }
        // For "ab", 'a' turns _h1 into 5381 * 33 ^ 97 = 177604 and 'b' turns _h2 into 177607.
        // Overflow wraps, as the type is unsigned.
        std::uint32_t& h = (_position++ % 2 == 0) ? _h1 : _h2;
        h = (h * 33u) ^ unit;
        return true;
    }
    std::int32_t Result() const { return static_cast<std::int32_t>(_h1 + _h2 * 1566083941u); }

private:
    std::uint32_t _h1 = 5381;
    std::uint32_t _h2 = 5381;
    std::uint32_t _position = 0;
};
} // namespace

std::int32_t TextHash::Of(std::string_view text)
{
    Accumulator hash;
    std::size_t index = 0;
    while (index < text.size()) {
        char32_t point = DecodeUtf8(text, index);
        if (point < 0x10000) {
            if (!hash.Add(static_cast<std::uint16_t>(point))) {
                break;
            }
            continue;
        }
        // U+1F600 leaves 0xF600 here, which splits into 0xD83D and 0xDE00.
        point -= 0x10000;
        if (!hash.Add(static_cast<std::uint16_t>(0xD800 + (point >> 10))) ||
            !hash.Add(static_cast<std::uint16_t>(0xDC00 + (point & 0x3FF)))) {
            break;
        }
    }
    return hash.Result();
}

} // namespace Tarnwick::Framework
