/*
 * Converts a key-value map to versioned JSON text and back, refusing text that does not fit the
 * layout. Write encodes and checks entry by entry, then dumps the finished document once. Read
 * parses the text and descends from ReadRoot through ReadVersion and ReadValues to ReadValue,
 * which picks the reader for the kind found. The JSON pointer grows on the way down, so Fail can
 * name the exact spot, and the first false travels straight back up. The functions share no state;
 * results and reasons go through reference parameters.
 */
#include "engine/storage/KeyValueFileFormat.h"

#include "engine/util/JsonText.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>

namespace Tarnwick::Engine {

namespace {

// nlohmann's JSON with 32-bit floats as its float type: numbers then parse straight to float
// and print in the shortest text that reads back to the same float.
using StoreJson =
    nlohmann::basic_json<std::map, std::vector, std::string, bool, std::int64_t, std::uint64_t, float>;

// Write and Read share these spellings, which are part of the stored format: changing one makes
// texts already saved with it fail to decode, and the store then treats them as damaged.
constexpr const char* kValuesField = "values";
constexpr const char* kVersionField = "version";
constexpr const char* kIntKind = "int";
constexpr const char* kFloatKind = "float";
constexpr const char* kStringKind = "string";
constexpr const char* kNaNText = "NaN";
constexpr const char* kInfinityText = "Infinity";
constexpr const char* kNegativeInfinityText = "-Infinity";

// Appends one reference token to a JSON pointer, escaping '~' and '/' as the pointer syntax asks.
std::string ChildPointer(const std::string& parent, const std::string& token)
{
    std::string pointer = parent + "/";
    for (const char c : token) {
        // Escaping in one pass keeps the '~' of an inserted "~1" from being escaped again: under
        // "/values", the key "a/b~c" gives "/values/a~1b~0c".
        if (c == '~') {
            pointer += "~0";
        } else if (c == '/') {
            pointer += "~1";
        } else {
            pointer += c;
        }
    }
    return pointer;
}

// A short sample of a value for error texts.
std::string Describe(const StoreJson& value)
{
    return JsonText::Excerpt(value, 40);
}

// Always returns false, so that a reader can report and leave in one statement. The empty pointer
// means the whole document and is shown as "/".
bool Fail(std::string& error, const std::string& pointer, const std::string& what)
{
    error = (pointer.empty() ? std::string("/") : pointer) + ": " + what;
    return false;
}

// Non-finite values become texts because the JSON library would dump them as null, which ReadFloat
// refuses on the next load.
StoreJson EncodeFloat(float value)
{
    if (std::isnan(value)) {
        return kNaNText;
    }
    if (std::isinf(value)) {
        return value > 0.0f ? kInfinityText : kNegativeInfinityText;
    }
    return value;
}

// The double braces make an object rather than an array: the library takes a list of pairs that
// start with a text as members, so the integer 3 becomes {"int": 3}.
StoreJson Encode(const KeyValue& value)
{
    if (const auto* number = std::get_if<std::int32_t>(&value)) {
        return StoreJson{{kIntKind, *number}};
    }
    if (const auto* number = std::get_if<float>(&value)) {
        return StoreJson{{kFloatKind, EncodeFloat(*number)}};
    }
    return StoreJson{{kStringKind, std::get<std::string>(value)}};
}

// JSON texts must be valid UTF-8. Dumping each key and its entry on their own finds the one that
// is not, so that the error can name it; the key is shown with its bad bytes replaced.
bool IsWritable(const std::string& key, const StoreJson& entry, std::string& error)
{
    // By default dump throws on invalid UTF-8. The message's own dump uses the replacing handler,
    // so that building the error does not throw for the same reason.
    try {
        static_cast<void>(StoreJson(key).dump());
        static_cast<void>(entry.dump());
    } catch (const StoreJson::exception& e) {
        const std::string shownKey = StoreJson(key).dump(-1, ' ', false, StoreJson::error_handler_t::replace);
        error = "the key " + shownKey + " or its text is not valid UTF-8 and cannot be written: " + e.what();
        return false;
    }
    return true;
}

bool FitsInt32(const StoreJson& json)
{
    // Non-negative numbers are parsed as unsigned and must be compared that way first: read as
    // signed, 18446744073709551615 would turn into -1 and pass the range check below.
    if (json.is_number_unsigned()) {
        return json.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max());
    }
    if (!json.is_number_integer()) {
        return false;
    }
    const std::int64_t value = json.get<std::int64_t>();
    return value >= std::numeric_limits<std::int32_t>::min() && value <= std::numeric_limits<std::int32_t>::max();
}

// Accepts -2147483648 to 2147483647. A number written as 3.0 is a float to the parser and is
// refused even though it is whole.
bool ReadInt(const StoreJson& json, const std::string& pointer, KeyValue& out, std::string& error)
{
    if (!FitsInt32(json)) {
        return Fail(error, pointer, "expected a 32-bit integer, found " + Describe(json));
    }
    out = static_cast<std::int32_t>(json.get<std::int64_t>());
    return true;
}

bool ReadNonFiniteFloat(const std::string& text, float& out)
{
    if (text == kNaNText) {
        out = std::numeric_limits<float>::quiet_NaN();
    } else if (text == kInfinityText) {
        out = std::numeric_limits<float>::infinity();
    } else if (text == kNegativeInfinityText) {
        out = -std::numeric_limits<float>::infinity();
    } else {
        return false;
    }
    return true;
}

// Whole numbers are accepted as floats too, as a person editing the file would expect.
bool ToFloat(const StoreJson& json, float& out)
{
    if (json.is_number_float()) {
        out = json.get<float>();
        return std::isfinite(out);
    }
    // Large whole numbers are rounded, so 16777217 is read as 16777216. No finite check is needed,
    // as the whole 64-bit range lies within a float's range.
    if (json.is_number_integer()) {
        out = json.get<float>();
        return true;
    }
    return json.is_string() && ReadNonFiniteFloat(json.get<std::string>(), out);
}

bool ReadFloat(const StoreJson& json, const std::string& pointer, KeyValue& out, std::string& error)
{
    float value = 0.0f;
    if (!ToFloat(json, value)) {
        return Fail(error, pointer,
            "expected a 32-bit float or one of \"NaN\", \"Infinity\", \"-Infinity\", found " + Describe(json));
    }
    out = value;
    return true;
}

bool ReadString(const StoreJson& json, const std::string& pointer, KeyValue& out, std::string& error)
{
    if (!json.is_string()) {
        return Fail(error, pointer, "expected a text, found " + Describe(json));
    }
    out = json.get<std::string>();
    return true;
}

bool ReadValue(const StoreJson& json, const std::string& pointer, KeyValue& out, std::string& error)
{
    // An empty object has no first member to look at, and a second member would leave the kind
    // ambiguous, so the size is settled before begin() is used.
    if (!json.is_object() || json.size() != 1) {
        return Fail(error, pointer,
            "expected an object with exactly one of \"int\", \"float\", \"string\", found " + Describe(json));
    }
    const auto only = json.begin();
    const std::string& kind = only.key();
    const StoreJson& value = only.value();
    const std::string valuePointer = ChildPointer(pointer, kind);
    if (kind == kIntKind) {
        return ReadInt(value, valuePointer, out, error);
    }
    if (kind == kFloatKind) {
        return ReadFloat(value, valuePointer, out, error);
    }
    if (kind == kStringKind) {
        return ReadString(value, valuePointer, out, error);
    }
    return Fail(error, valuePointer, "unknown kind; expected \"int\", \"float\" or \"string\"");
}

// Stops at the first bad entry with the earlier ones already in `values`; Read passes a local map,
// so such a partial result does not reach its caller.
bool ReadValues(const StoreJson& json, KeyValueMap& values, std::string& error)
{
    const std::string pointer = ChildPointer("", kValuesField);
    if (!json.is_object()) {
        return Fail(error, pointer, "expected an object, found " + Describe(json));
    }
    for (const auto& [key, entry] : json.items()) {
        KeyValue value;
        if (!ReadValue(entry, ChildPointer(pointer, key), value, error)) {
            return false;
        }
        values.emplace(key, std::move(value));
    }
    return true;
}

bool ReadVersion(const StoreJson& json, std::string& error)
{
    if (!json.is_number_integer() || json.get<std::int64_t>() != KeyValueFileFormat::kVersion) {
        return Fail(error, ChildPointer("", kVersionField),
            "unsupported version " + Describe(json) + "; expected " + std::to_string(KeyValueFileFormat::kVersion));
    }
    return true;
}

bool ReadRoot(const StoreJson& root, KeyValueMap& values, std::string& error)
{
    if (!root.is_object()) {
        return Fail(error, "", "expected an object, found " + Describe(root));
    }
    // Unknown fields are looked for before missing ones, so a misspelled "valeus" is reported by
    // the name found in the text rather than as a missing "values".
    for (const auto& [name, member] : root.items()) {
        if (name != kValuesField && name != kVersionField) {
            return Fail(error, ChildPointer("", name), "unknown field");
        }
    }
    for (const char* required : {kVersionField, kValuesField}) {
        if (!root.contains(required)) {
            return Fail(error, ChildPointer("", required), "missing");
        }
    }
    // The version is checked first, so a text of another version is reported as such and its
    // values are not interpreted.
    return ReadVersion(root.at(kVersionField), error) && ReadValues(root.at(kValuesField), values, error);
}

} // namespace

bool KeyValueFileFormat::Write(const KeyValueMap& values, std::string& text, std::string& error)
{
    StoreJson entries = StoreJson::object();
    for (const auto& [key, value] : values) {
        StoreJson entry = Encode(value);
        // Checking each entry here keeps the final dump from throwing on bad text and lets the
        // error name the key.
        if (!IsWritable(key, entry, error)) {
            text.clear();
            return false;
        }
        entries[key] = std::move(entry);
    }
    StoreJson root = StoreJson::object();
    root[kVersionField] = kVersion;
    root[kValuesField] = std::move(entries);
    // Objects sort their members by name, so "values" precedes "version" whatever the order of
    // assignment.
    text = root.dump(2);
    text += '\n';
    return true;
}

bool KeyValueFileFormat::Read(std::string_view text, KeyValueMap& values, std::string& error)
{
    values.clear();
    StoreJson root;
    try {
        root = JsonText::Parse<StoreJson>(text);
    } catch (const JsonTextError& e) {
        const char* what = e.GetKind() == JsonTextError::Kind::NumberOutOfRange ? "a number is out of range: "
                                                                                 : "not valid JSON: ";
        return Fail(error, e.JsonPath(), what + std::string(e.what()));
    }
    KeyValueMap read;
    if (!ReadRoot(root, read, error)) {
        return false;
    }
    values = std::move(read);
    return true;
}

} // namespace Tarnwick::Engine
