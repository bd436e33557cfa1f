/*
 * Holds the codec parts that need no template: the whole-number reader shared by the integer
 * types, the common failure message, and the codec for 16-bit characters. Reading checks the kind
 * of JSON value first and its range or length after that. A failure reported through the reader
 * does not return, so the code after a check can rely on it.
 */
#include "engine/reflection/ValueCodec.h"

#include "engine/ui/Utf8.h"

#include <cmath>
#include <stdexcept>

namespace Tarnwick::Engine {

void Detail::FailExpected(ContentReader& reader, const char* what, const nlohmann::json& json)
{
    reader.Fail(std::string("expected ") + what + ", found " + JsonKind(json));
}

long double Detail::ReadWholeNumber(const nlohmann::json& json, ContentReader& reader, long long min,
                                    unsigned long long max)
{
    long double number = 0;
    // Unsigned numbers also count as integers in this library, so they are tested first; otherwise
    // values above the signed 64-bit maximum would be converted to a signed type.
    if (json.is_number_unsigned()) {
        number = static_cast<long double>(json.get<std::uint64_t>());
    } else if (json.is_number_integer()) {
        number = static_cast<long double>(json.get<std::int64_t>());
    } else if (json.is_number_float() && std::floor(json.get<double>()) == json.get<double>()) {
        // A float without a fraction is accepted: 3.0 reads as 3, while 3.5 ends in the failure
        // below.
        number = static_cast<long double>(json.get<double>());
    } else {
        reader.Fail("expected a whole number, found " + (json.is_number() ? json.dump() : std::string(JsonKind(json))));
    }
    if (number < static_cast<long double>(min) || number > static_cast<long double>(max)) {
        reader.Fail("the number " + json.dump() + " is out of range (" + std::to_string(min) + " to " +
                    std::to_string(max) + ")");
    }
    return number;
}

void ValueCodec<char16_t>::Read(char16_t& out, const nlohmann::json& json, ContentReader& reader)
{
    if (!json.is_string()) {
        Detail::FailExpected(reader, "a text of one character", json);
    }
    const std::string& text = json.get_ref<const std::string&>();
    std::size_t at = 0;
    const char32_t character = text.empty() ? 0 : Utf8::Next(text, at);
    // Next moves `at` past one character, so bytes left over mean a longer text: "ab" stops at 1
    // of 2.
    if (text.empty() || at != text.size()) {
        reader.Fail("expected a text of one character, found " + json.dump());
    }
    if (character > 0xFFFF) {
        reader.Fail("the character " + json.dump() + " does not fit in 16 bits");
    }
    out = static_cast<char16_t>(character);
}

nlohmann::json ValueCodec<char16_t>::Write(const char16_t& value, ContentWriter&)
{
    if (value >= 0xD800 && value <= 0xDFFF) {
        throw std::invalid_argument("the 16-bit character " + std::to_string(static_cast<int>(value)) +
                                    " is half of a surrogate pair and cannot be written as a text");
    }
    std::string text;
    // With surrogates ruled out, the code unit is itself a complete code point.
    Utf8::Append(text, value);
    return text;
}

} // namespace Tarnwick::Engine
