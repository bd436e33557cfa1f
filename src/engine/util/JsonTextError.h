#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>

namespace Tarnwick::Engine {

// Why a JSON text could not be read: malformed, a number out of range, or nested too deep.
// Carries the JSON path of the value being read when it failed ("/objects/3/children/0") and
// the byte offset of the fault when the parser knows it (0 otherwise).
class JsonTextError : public std::runtime_error {
public:
    enum class Kind { Malformed, NumberOutOfRange, TooDeep };

    JsonTextError(Kind kind, const std::string& message, std::string jsonPath, std::size_t byte)
        : std::runtime_error(message), _kind(kind), _jsonPath(std::move(jsonPath)), _byte(byte)
    {
    }

    Kind GetKind() const { return _kind; }
    const std::string& JsonPath() const { return _jsonPath; }
    std::size_t Byte() const { return _byte; }

private:
    Kind _kind;
    std::string _jsonPath;
    std::size_t _byte;
};

} // namespace Tarnwick::Engine
