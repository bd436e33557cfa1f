#pragma once

#include "engine/assets/ContentBaker.h"

#include <filesystem>
#include <string>
#include <vector>

namespace Tarnwick::Framework {

class GenericEventSettingsSO;

// Writes the header of generic event types that a GenericEventSettingsSO declares, as
// "<_output>/GenericEventCollection.g.h" under the project root (the folder that holds the
// content folder). `_output` comes from content, so it must stay inside the project: an absolute
// path, a drive, a backslash or a ".." part is refused, and nothing is written.
class GenericEventGenerator {
public:
    static constexpr const char* FileName = "GenericEventCollection.g.h";

    enum class Status {
        NoOutput,   // `_output` is empty: nothing to do (a warning)
        UpToDate,   // the header already holds the generated text
        Stale,      // the header differs (checked, not written)
        Written,    // the header was written
        Failed,     // a bad setting or a write failure; nothing written
        Unreadable, // the settings file did not load (the content load reports why)
    };

    struct Outcome {
        Status status = Status::NoOutput;
        std::string path;    // the header, relative to the project root ("src/game/events/...")
        std::string message; // the log line: "Generated: <path>", "Failed to generate file at ..."
    };

    // Checks (write false) or refreshes (write true) the header of one settings asset.
    static Outcome Generate(const GenericEventSettingsSO& settings, const std::filesystem::path& projectRoot, bool write);

    // Every settings asset under the content folder: loaded, ids derived from names as saving
    // does, then generated. In content path order.
    static std::vector<Outcome> GenerateAll(const std::filesystem::path& contentRoot, bool write);

    // The bake tool's step: stale or written headers join the stale files, failures the errors;
    // a missing output is logged as a warning.
    static void Bake(const std::filesystem::path& contentRoot, bool write, Engine::ContentBaker::Result& result);

    // Writes the outcome's message to the debug log at its level.
    static void Log(const Outcome& outcome);

    // The project root of a content folder: its parent folder.
    static std::filesystem::path ProjectRootOf(const std::filesystem::path& contentRoot);
};

} // namespace Tarnwick::Framework
