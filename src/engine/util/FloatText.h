#pragma once

#include <string>

namespace Tarnwick::Engine {

// A number as an output stream writes it by default, for error messages: six significant digits,
// the shorter of fixed and exponent notation ("0.5", "1e+20", "nan"), without the stream machinery.
class FloatText {
public:
    static std::string Of(double value);
};

} // namespace Tarnwick::Engine
