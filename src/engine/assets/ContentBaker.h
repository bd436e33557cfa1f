#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace Tarnwick::Engine {

// The bake tool's work over a content folder: loads every content file, runs each object's
// on-edit and before-save hooks, and finds the files whose fields those hooks changed. Only the
// changed fields are written back into the file's JSON, so hand-written layout and the members
// the hooks leave alone stay as they are.
class ContentBaker {
public:
    // Every .json file under `root`, as content paths relative to it, sorted.
    static std::vector<std::string> ContentFiles(const std::filesystem::path& root);

    struct Result {
        std::vector<std::string> staleFiles; // content paths whose derived fields changed
        std::vector<std::string> errors;     // load faults and write failures, one line each
        bool Clean() const { return staleFiles.empty() && errors.empty(); }
    };

    // Extra steps that produce files from content (code generators); each returns the paths it
    // found stale or wrote, and may add errors.
    using Generator = std::function<void(const std::filesystem::path& root, bool write, Result& result)>;
    static void AddGenerator(Generator generator);

    // Bakes `root`: with `write`, stale files are rewritten; without, they are only listed.
    static Result Bake(const std::filesystem::path& root, bool write);
};

} // namespace Tarnwick::Engine
