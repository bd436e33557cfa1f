/*
 * Builds the path for errors and swaps it for deferred work.
 */
#include "engine/reflection/ContentReader.h"

namespace Tarnwick::Engine {

std::string ContentReader::Path() const
{
    std::string path;
    // Each part already carries its slash: "/objects" and "/0" join to "/objects/0".
    for (const std::string& part : _path) {
        path += part;
    }
    return path;
}

void ContentReader::Fail(const std::string& message) const
{
    throw ContentError(_file, Path(), message);
}

void ContentReader::WithPath(const std::vector<std::string>& path, const std::function<void()>& action)
{
    std::vector<std::string> saved = std::move(_path);
    _path = path;
    try {
        action();
    } catch (...) {
        _path = std::move(saved);
        throw;
    }
    _path = std::move(saved);
}

} // namespace Tarnwick::Engine
