/*
 * Turns settings assets into a generated header and reports each result as an Outcome. GenerateAll
 * finds the settings files, loads each one and passes it to Generate, which checks the output
 * folder, renders the text and compares it with the file on disk before deciding whether to write.
 * Bake maps the outcomes onto the bake tool's result. Problems with one asset become outcomes, so
 * the remaining assets are still processed.
 */
#include "framework/events/GenericEventGenerator.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/log/DebugLog.h"
#include "engine/storage/AtomicFileWriter.h"
#include "framework/events/GenericEventSettingsSO.h"
#include "framework/events/GenericEventSource.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace Tarnwick::Framework {

namespace {
using Outcome = GenericEventGenerator::Outcome;
using Status = GenericEventGenerator::Status;

// Throws when the folder could lead outside the project.
void CheckOutputFolder(const GenericEventSettingsSO& settings)
{
    const std::string& output = settings.Output();
    const std::filesystem::path path(output);
    // Backslashes and colons are searched for in the raw text because std::filesystem treats them
    // as ordinary characters on some platforms, where a drive or a Windows-style path would
    // otherwise look relative.
    bool leaves = output.find('\\') != std::string::npos || output.find(':') != std::string::npos ||
                  output.find('\0') != std::string::npos || path.has_root_path();
    // Compares whole parts: "src/../x" is refused, while "src/a..b" passes.
    for (const std::filesystem::path& part : path) {
        leaves = leaves || part == "..";
    }
    if (leaves) {
        // Settings without an asset path are identified by name in the message.
        const std::string asset = settings.GetAssetPath().empty() ? settings.GetName() : settings.GetAssetPath();
        throw std::invalid_argument(asset + ": _output: \"" + output +
                                    "\" must be a folder inside the project: relative, '/' between parts, no \"..\"");
    }
}

bool HoldsText(const std::filesystem::path& file, const std::string& text)
{
    // Binary mode keeps line endings untranslated, so the comparison is byte for byte.
    std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        // A file that cannot be opened, such as one not generated yet, counts as different.
        return false;
    }
    const std::string existing((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
    return existing == text;
}

void WriteHeader(const std::filesystem::path& file, const std::string& text)
{
    std::error_code error;
    // An existing folder is not an error here; only a real failure sets the code.
    std::filesystem::create_directories(file.parent_path(), error);
    if (error) {
        throw std::runtime_error("cannot create the folder " + file.parent_path().generic_string() + ": " + error.message());
    }
    std::string failure;
    if (!Engine::AtomicFileWriter::Write(file, text, failure)) {
        throw std::runtime_error(failure);
    }
}

Outcome Make(Status status, std::string path, std::string message)
{
    return Outcome{status, std::move(path), std::move(message)};
}

// The content paths of the settings assets under the folder, sorted. Files that are not JSON
// objects are left to the content load, which reports them.
std::vector<std::string> SettingsFiles(const std::filesystem::path& contentRoot)
{
    // The name is looked up in the registry, so the settings type must be registered before this
    // runs.
    const std::string type = Engine::TypeRegistry::Instance().NameOf(typeid(GenericEventSettingsSO));
    std::vector<std::string> paths;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(contentRoot)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".json") {
            continue;
        }
        std::ifstream stream(entry.path(), std::ios::binary);
        // With exceptions turned off, malformed text yields a discarded value, which fails the
        // is_object test below.
        const nlohmann::json document = nlohmann::json::parse(stream, nullptr, false);
        // A missing "$type" falls back to null, which never equals the type name.
        if (document.is_object() && document.value("$type", nlohmann::json()) == type) {
            paths.push_back(std::filesystem::relative(entry.path(), contentRoot).generic_string());
        }
    }
    // Directory iteration has no specified order; sorting makes the outcomes come out the same on
    // every run.
    std::sort(paths.begin(), paths.end());
    return paths;
}
} // namespace

Outcome GenericEventGenerator::Generate(const GenericEventSettingsSO& settings, const std::filesystem::path& projectRoot,
                                        bool write)
{
    if (settings.Output().empty()) {
        return Make(Status::NoOutput, "", "Output path is not set for " + settings.GetName());
    }
    // Normalising tidies the reported path, for example "src/./events/" gives
    // "src/events/GenericEventCollection.g.h". It would also fold away "..", which is why
    // CheckOutputFolder examines the raw setting instead.
    const std::string path = (std::filesystem::path(settings.Output()) / FileName).lexically_normal().generic_string();
    try {
        // Must precede the file access below, so a refused folder is neither read nor written.
        CheckOutputFolder(settings);
        const std::string text = GenericEventSource::Render(settings);
        const std::filesystem::path file = projectRoot / path;
        // A matching header is left untouched even when writing, which keeps its modification time
        // and spares needless rebuilds.
        if (HoldsText(file, text)) {
            return Make(Status::UpToDate, path, "Up to date: " + path);
        }
        if (!write) {
            return Make(Status::Stale, path, "Stale: " + path);
        }
        WriteHeader(file, text);
        return Make(Status::Written, path, "Generated: " + path);
    } catch (const std::exception& error) {
        // Every standard exception from checking, rendering or writing ends up here as a Failed
        // outcome.
        return Make(Status::Failed, path, "Failed to generate file at " + path + ": " + error.what());
    }
}

std::vector<Outcome> GenericEventGenerator::GenerateAll(const std::filesystem::path& contentRoot, bool write)
{
    const std::filesystem::path projectRoot = ProjectRootOf(contentRoot);
    Engine::AssetDatabase database(contentRoot);
    std::vector<Outcome> outcomes;
    for (const std::string& file : SettingsFiles(contentRoot)) {
        try {
            Engine::Ref<GenericEventSettingsSO> settings = database.Load<GenericEventSettingsSO>(file);
            // Refreshes the ids in the loaded object, so a name edited by hand in the content does
            // not produce a header with its old id.
            settings->OnBeforeSave();
            outcomes.push_back(Generate(*settings, projectRoot, write));
        } catch (const Engine::ContentError& error) {
            // One settings file that fails to load is recorded, and the loop goes on to the next.
            outcomes.push_back(Make(Status::Unreadable, file, error.what()));
        }
    }
    return outcomes;
}

void GenericEventGenerator::Bake(const std::filesystem::path& contentRoot, bool write, Engine::ContentBaker::Result& result)
{
    for (const Outcome& outcome : GenerateAll(contentRoot, write)) {
        switch (outcome.status) {
        case Status::NoOutput:
            Log(outcome);
            break;
        case Status::Stale:
        case Status::Written:
            // Written headers are listed as well as stale ones, so a writing bake reports which
            // files it changed.
            result.staleFiles.push_back(outcome.path);
            break;
        case Status::Failed:
            result.errors.push_back(outcome.message);
            break;
        case Status::UpToDate:
        case Status::Unreadable: // the bake's own load of every file reports it
            break;
        }
    }
}

void GenericEventGenerator::Log(const Outcome& outcome)
{
    switch (outcome.status) {
    case Status::NoOutput:
        Engine::DebugLog::LogWarning(outcome.message);
        break;
    case Status::Failed:
    case Status::Unreadable:
        Engine::DebugLog::LogError(outcome.message);
        break;
    case Status::UpToDate:
    case Status::Stale:
    case Status::Written:
        Engine::DebugLog::Log(outcome.message);
        break;
    }
}

std::filesystem::path GenericEventGenerator::ProjectRootOf(const std::filesystem::path& contentRoot)
{
    std::filesystem::path content = std::filesystem::absolute(contentRoot).lexically_normal();
    // A trailing separator leaves an empty last part: "/work/game/content/" first becomes
    // "/work/game/content", then "/work/game". Without this step the content folder itself would
    // be returned.
    if (content.filename().empty()) {
        content = content.parent_path();
    }
    return content.parent_path();
}

} // namespace Tarnwick::Framework
