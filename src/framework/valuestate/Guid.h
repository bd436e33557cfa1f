#pragma once

#include <array>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>

namespace Tarnwick::Framework {

// A 128-bit globally unique identifier. Its bytes are kept in the order its text shows them, so
// the text form "00112233-4455-6677-8899-aabbccddeeff" holds the bytes 0x00, 0x11, … 0xff. The
// default value is the empty GUID (all zero).
class Guid {
public:
    using Bytes = std::array<std::uint8_t, 16>;

    constexpr Guid() = default;
    explicit constexpr Guid(const Bytes& bytes) : _bytes(bytes) {}

    // A fresh random GUID (version 4) from the system's entropy source.
    static Guid NewGuid();

    // Reads the standard hyphenated form (36 characters), the same in braces, or 32 hex digits
    // without hyphens; either letter case. Returns false, with the empty GUID, for anything else.
    static bool TryParse(std::string_view text, Guid& guid);

    // The standard hyphenated form in lower case.
    std::string ToString() const;

    bool IsEmpty() const { return *this == Guid(); }
    const Bytes& GetBytes() const { return _bytes; }

    // A 32-bit signed summary of the GUID: the exclusive or of its four 32-bit words.
    std::int32_t GetHashCode() const;

    bool operator==(const Guid&) const = default;

private:
    Bytes _bytes{};
};

std::ostream& operator<<(std::ostream& stream, const Guid& guid);

} // namespace Tarnwick::Framework
