#pragma once

#include <stdexcept>
#include <string>

namespace Tarnwick::Engine {

// A fault in a content file: malformed JSON, an unknown type or field, a value of the wrong kind,
// or a reference that does not resolve. Names the file and the JSON path of the fault.
class ContentError : public std::runtime_error {
public:
    ContentError(std::string file, std::string jsonPath, std::string message)
        : std::runtime_error(Compose(file, jsonPath, message)),
          _file(std::move(file)),
          _jsonPath(std::move(jsonPath)),
          _message(std::move(message))
    {
    }

    const std::string& File() const { return _file; }
    const std::string& JsonPath() const { return _jsonPath; }
    const std::string& Message() const { return _message; }

private:
    static std::string Compose(const std::string& file, const std::string& path, const std::string& message)
    {
        return file + ": " + (path.empty() ? std::string("/") : path) + ": " + message;
    }

    std::string _file;
    std::string _jsonPath;
    std::string _message;
};

} // namespace Tarnwick::Engine
