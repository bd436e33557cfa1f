/*
 * Converts between a JSON text holding one UTF-8 character and a single UTF-16 code unit, refusing
 * values that one side cannot represent.
 */
#include "engine/reflection/ValueCodec.h"

#include "engine/ui/Utf8.h"

#include <stdexcept>

namespace Tarnwick::Engine {

void ValueCodec<char16_t>::Read(char16_t& out, const nlohmann::json& json, ContentReader& reader)
{
    if (!json.is_string()) {
        reader.Fail(std::string("expected a text of one character, found ") + Detail::JsonKind(json));
    }
    const std::string& text = json.get_ref<const std::string&>();
    std::size_t at = 0;
    const char32_t character = text.empty() ? 0 : Utf8::Next(text, at);
    // The length test counts on Next moving `at` past the character it decodes: "g" ends with at
    // == 1, the text's size, while "gh" stops at 1 of 2 and fails. An empty text is caught here
    // without ever being decoded.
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
    Utf8::Append(text, value);
    return text;
}

} // namespace Tarnwick::Engine
