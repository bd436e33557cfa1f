/*
 * Creates, reads, prints and hashes 16-byte GUIDs. Reading and printing share HyphenFollows, which
 * keeps the two layouts the same, and bytes are handled in text order throughout.
 */
#include "framework/valuestate/Guid.h"

#include <ostream>
#include <random>

namespace Tarnwick::Framework {

namespace {

constexpr char kHexDigits[] = "0123456789abcdef";

// Where the text form puts its hyphens: after these many bytes.
bool HyphenFollows(std::size_t byteIndex)
{
    // These indexes split the 16 bytes into groups of 4, 2, 2, 2 and 6, which is 8-4-4-4-12 in hex
    // digits.
    return byteIndex == 3 || byteIndex == 5 || byteIndex == 7 || byteIndex == 9;
}

int HexValue(char digit)
{
    if (digit >= '0' && digit <= '9') {
        return digit - '0';
    }
    if (digit >= 'a' && digit <= 'f') {
        return digit - 'a' + 10;
    }
    if (digit >= 'A' && digit <= 'F') {
        return digit - 'A' + 10;
    }
    return -1;
}

// Reads 32 hex digits, with the hyphens of the standard form when `hyphens` is set.
bool ReadDigits(std::string_view text, bool hyphens, Guid::Bytes& bytes)
{
    // The caller must have checked the length, 36 with hyphens or 32 without, because the reads
    // below do no bounds check.
    std::size_t position = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const int high = HexValue(text[position]);
        const int low = HexValue(text[position + 1]);
        if (high < 0 || low < 0) {
            return false;
        }
        // Two digits make one byte: "a7" gives 10 * 16 + 7 = 167, or 0xA7.
        bytes[i] = static_cast<std::uint8_t>(high * 16 + low);
        position += 2;
        if (hyphens && HyphenFollows(i)) {
            if (text[position] != '-') {
                return false;
            }
            ++position;
        }
    }
    return true;
}

} // namespace

Guid Guid::NewGuid()
{
    static std::random_device entropy;
    Bytes bytes{};
    // Each draw gives 32 bits, so four draws fill the 16 bytes, lowest byte first.
    for (std::size_t i = 0; i < bytes.size(); i += 4) {
        const std::uint32_t word = entropy();
        for (std::size_t j = 0; j < 4; ++j) {
            bytes[i + j] = static_cast<std::uint8_t>(word >> (8 * j));
        }
    }
    // The low four bits stay random: 0xAB becomes 0x4B, so the third group of the text starts with
    // 4.
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x40); // version 4: random
    // The top two bits become 10, so the fourth group starts with 8, 9, a or b: 0xFF becomes 0xBF.
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80); // the standard variant
    return Guid(bytes);
}

bool Guid::TryParse(std::string_view text, Guid& guid)
{
    guid = Guid();
    // Braces are removed only around the 36-character form; 32 digits in braces make 34 characters
    // and are refused.
    if (text.size() == 38 && text.front() == '{' && text.back() == '}') {
        text = text.substr(1, 36);
    }
    Bytes bytes{};
    const bool hyphenated = text.size() == 36 && ReadDigits(text, true, bytes);
    const bool read = hyphenated || (text.size() == 32 && ReadDigits(text, false, bytes));
    if (read) {
        guid = Guid(bytes);
    }
    return read;
}

std::string Guid::ToString() const
{
    std::string text;
    text.reserve(36);
    for (std::size_t i = 0; i < _bytes.size(); ++i) {
        text.push_back(kHexDigits[_bytes[i] >> 4]);
        text.push_back(kHexDigits[_bytes[i] & 0x0F]);
        if (HyphenFollows(i)) {
            text.push_back('-');
        }
    }
    return text;
}

std::int32_t Guid::GetHashCode() const
{
    std::uint32_t hash = 0;
    for (std::size_t i = 0; i < _bytes.size(); ++i) {
        // Bytes 0, 4, 8 and 12 share the lowest eight bits, and so on upward. Different GUIDs can
        // share a hash: 00112233-4455-6677-8899-aabbccddeeff gives 0, as the empty GUID does.
        hash ^= static_cast<std::uint32_t>(_bytes[i]) << (8 * (i % 4));
    }
    return static_cast<std::int32_t>(hash);
}

std::ostream& operator<<(std::ostream& stream, const Guid& guid)
{
    return stream << guid.ToString();
}

} // namespace Tarnwick::Framework
