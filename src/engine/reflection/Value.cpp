/*
 * Reads a type-erased Value as an integer, number, flag, string or object, and describes it for
 * messages. std::any gives back only the exact type stored, so the numeric getters probe a list of
 * types and convert the one they find. Each getter accepts its own set of kinds. Those with an
 * output parameter return false and leave it unchanged when nothing fits.
 */
#include "engine/reflection/Value.h"

#include <cstdint>

namespace Tarnwick::Engine {

namespace {
// The fold runs the lambda once per listed type, in order, and the flag turns the rest into no-ops
// after a match. A stored std::int16_t 7 fails the probe for int, matches its own type and is
// converted to Out.
template <class... Ts, class Out>
bool TryNumeric(const std::any& value, Out& out)
{
    bool found = false;
    (
        [&] {
            if (!found) {
                if (const Ts* stored = std::any_cast<Ts>(&value)) {
                    out = static_cast<Out>(*stored);
                    found = true;
                }
            }
        }(),
        ...);
    return found;
}

// Fixed-width names are aliases of some built-in types listed here, so a type may be probed twice
// without effect. bool is left out, so that each getter decides on flags itself.
constexpr auto kIntegers = [](const std::any& value, std::int64_t& out) {
    return TryNumeric<int, std::int64_t, std::uint8_t, std::int8_t, std::int16_t, std::uint16_t,
                      std::uint32_t, std::uint64_t, long, unsigned long, long long, unsigned long long>(value, out);
};
} // namespace

bool Value::TryGetInteger(std::int64_t& out) const
{
    if (kIntegers(_value, out)) {
        return true;
    }
    double number = 0;
    if (TryNumeric<float, double>(_value, number)) {
        // The cast cuts the fraction towards zero: 2.9 becomes 2 and -2.9 becomes -2.
        out = static_cast<std::int64_t>(number);
        return true;
    }
    if (const bool* flag = std::any_cast<bool>(&_value)) {
        out = *flag ? 1 : 0;
        return true;
    }
    return false;
}

bool Value::TryGetNumber(double& out) const
{
    // Floating-point types come first so that a fraction is kept. A stored bool is refused here,
    // though TryGetInteger takes it as 0 or 1.
    if (TryNumeric<float, double>(_value, out)) {
        return true;
    }
    std::int64_t integer = 0;
    if (kIntegers(_value, integer)) {
        out = static_cast<double>(integer);
        return true;
    }
    return false;
}

bool Value::TryGetBool(bool& out) const
{
    if (const bool* flag = std::any_cast<bool>(&_value)) {
        out = *flag;
        return true;
    }
    std::int64_t integer = 0;
    if (kIntegers(_value, integer)) {
        // Any nonzero integer counts as true, so -3 does too. Floating-point values are not
        // accepted as flags.
        out = integer != 0;
        return true;
    }
    return false;
}

bool Value::TryGetString(std::string& out) const
{
    if (const std::string* text = std::any_cast<std::string>(&_value)) {
        out = *text;
        return true;
    }
    return false;
}

Ref<Object> Value::GetObject() const
{
    // A stored empty reference and a value of another kind both give no object, so the caller
    // cannot tell them apart from the result.
    if (const Ref<Object>* object = std::any_cast<Ref<Object>>(&_value)) {
        return *object;
    }
    return nullptr;
}

std::string Value::Describe() const
{
    if (IsEmpty()) {
        return "nothing";
    }
    std::string text;
    if (TryGetString(text)) {
        return "text \"" + text + "\"";
    }
    if (const bool* flag = std::any_cast<bool>(&_value)) {
        return *flag ? "true" : "false";
    }
    std::int64_t integer = 0;
    if (kIntegers(_value, integer)) {
        return "integer " + std::to_string(integer);
    }
    double number = 0;
    if (TryNumeric<float, double>(_value, number)) {
        // std::to_string writes six decimals, so 0.5 reads "number 0.500000".
        return "number " + std::to_string(number);
    }
    if (const Ref<Object>* object = std::any_cast<Ref<Object>>(&_value)) {
        // An empty reference is tested first, because asking it for a name would dereference
        // nothing.
        return object->IsNone() ? "no object" : "object \"" + (*object)->GetName() + "\"";
    }
    // Other types have just the compiler's name to show, which may be mangled.
    return std::string("a value of C++ type ") + _value.type().name();
}

} // namespace Tarnwick::Engine
