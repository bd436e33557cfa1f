/*
 * Converts a value of unknown type to text by trying one supported type after another. The first
 * match decides, so the order of the tests matters, and a value that matches none of them throws.
 * Fractional numbers go through a search for the fewest digits that still identify them.
 */
#include "framework/conditions/ValueText.h"

#include "engine/callbacks/CallbackPayload.h"
#include "engine/core/Object.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <type_traits>

namespace Tarnwick::Framework {

namespace {

// Parses at the precision of T: "0.1" reads back equal to the float 0.1f, but would not if it were
// parsed as a double.
template <class T>
T ReadBack(const char* text)
{
    if constexpr (std::is_same_v<T, float>) {
        return std::strtof(text, nullptr);
    } else {
        return std::strtod(text, nullptr);
    }
}

// Adds significant digits until the text reads back equal: 0.25 fails as "0.2" and stops at
// "0.25". Large numbers may come out in exponent form, 1000000 as "1e+06". Seventeen digits are
// enough for a double; NaN never equals itself, so it runs through all the rounds and keeps the
// last text.
template <class T>
std::string ShortestDecimal(T number)
{
    char text[32];
    for (int precision = 1; precision <= 17; ++precision) {
        std::snprintf(text, sizeof text, "%.*g", precision, static_cast<double>(number));
        if (ReadBack<T>(text) == number) {
            break;
        }
    }
    return text;
}

} // namespace

std::string ValueText::Of(const Engine::Value& value)
{
    if (value.IsEmpty()) {
        return {};
    }
    std::string text;
    if (value.TryGetString(text)) {
        return text;
    }
    // Flags and fractional numbers are tested before TryGetInteger, which would accept them too
    // and lose their form.
    if (const bool* flag = value.TryGet<bool>()) {
        return *flag ? "true" : "false";
    }
    if (const float* single = value.TryGet<float>()) {
        return ShortestDecimal(*single);
    }
    if (const double* number = value.TryGet<double>()) {
        return ShortestDecimal(*number);
    }
    std::int64_t integer = 0;
    if (value.TryGetInteger(integer)) {
        return std::to_string(integer);
    }
    if (const Engine::Ref<Engine::Object>* object = value.TryGet<Engine::Ref<Engine::Object>>()) {
        return object->IsNone() ? std::string() : (*object)->GetName();
    }
    throw std::invalid_argument("a value of type " + Engine::CallbackPayload::DescribeType(value.Type()) +
                                " has no text form");
}

} // namespace Tarnwick::Framework
