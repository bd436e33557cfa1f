/*
 * Brings a content path written as text into one canonical spelling, so that "./a//b" and
 * "a/b.json" name the same file. The whole text is checked for forbidden characters first, then
 * cut at each '/', and the parts that remain are joined again. A refusal returns an empty text
 * with the reason in `error`.
 */
#include "engine/assets/ContentPath.h"

#include <vector>

namespace Tarnwick::Engine {

namespace {
std::vector<std::string_view> SplitParts(std::string_view path)
{
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string_view::npos) {
            end = path.size();
        }
        std::string_view part = path.substr(start, end - start);
        if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
        // For the last part `end` is path.size(), so this passes the size and ends the loop.
        start = end + 1;
    }
    return parts;
}
} // namespace

std::string ContentPath::Normalise(std::string_view path, std::string& error)
{
    error.clear();
    if (path.empty()) {
        error = "the content path is empty";
        return {};
    }
    if (path.front() == '/' || path.find('\\') != std::string_view::npos || path.find(':') != std::string_view::npos) {
        error = "the content path \"" + std::string(path) + "\" must be relative to the content folder, with '/' between parts";
        return {};
    }
    std::vector<std::string_view> parts = SplitParts(path);
    if (parts.empty()) {
        error = "the content path \"" + std::string(path) + "\" names no file";
        return {};
    }
    std::string canonical;
    for (std::string_view part : parts) {
        // Refuses even "a/../b", which would stay inside the folder.
        if (part == "..") {
            error = "the content path \"" + std::string(path) + "\" may not leave the content folder";
            return {};
        }
        canonical += (canonical.empty() ? "" : "/") + std::string(part);
    }
    // Only the last part counts: "v1.2/Set" still becomes "v1.2/Set.json".
    if (parts.back().find('.') == std::string_view::npos) {
        canonical += ".json";
    }
    return canonical;
}

} // namespace Tarnwick::Engine
