/*
 * Loads content for callers that can go on without it: no open database, a refused path, an absent
 * file or a ContentError all come back as null. The path is normalised first, so the loaded check
 * and the disk check use the same key as the load.
 */
#include "engine/assets/Resources.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/ContentPath.h"
#include "engine/log/DebugLog.h"

namespace Tarnwick::Engine {

std::shared_ptr<Object> Resources::LoadObject(std::string_view path)
{
    AssetDatabase* database = AssetDatabase::Current();
    if (database == nullptr) {
        DebugLog::LogError("Resources: no content folder is open to load \"" + std::string(path) + "\" from");
        return nullptr;
    }
    std::string error;
    std::string canonical = ContentPath::Normalise(path, error);
    if (!error.empty()) {
        DebugLog::LogError("Resources: " + error);
        return nullptr;
    }
    // With an error code the disk check returns false instead of throwing.
    std::error_code missing;
    if (!database->IsLoaded(canonical) && !std::filesystem::is_regular_file(database->Root() / canonical, missing)) {
        return nullptr;
    }
    try {
        return database->LoadObject(canonical);
    } catch (const ContentError& fault) {
        DebugLog::LogError(fault.what());
        return nullptr;
    }
}

} // namespace Tarnwick::Engine
