#pragma once

#include <string>
#include <string_view>

namespace Tarnwick::Engine {

// Paths of content files, always relative to the content folder with '/' between parts
// ("events/OnGrabTile.json"). Content text decides these paths, so a path that could leave the
// content folder (absolute, a drive, "..", backslashes) is refused rather than followed.
class ContentPath {
public:
    // The canonical form of `path` ("./a//b.json" becomes "a/b.json"; ".json" is added when the
    // last part has no extension), or an empty text with `error` set when it is refused.
    static std::string Normalise(std::string_view path, std::string& error);
};

} // namespace Tarnwick::Engine
