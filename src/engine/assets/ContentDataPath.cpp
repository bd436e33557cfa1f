/*
 * Checks a content path, then joins its canonical form to the root of the current asset database,
 * returning an empty path with the reason in error at the first check that fails; whether the file
 * exists is not tested.
 */
#include "engine/assets/ContentDataPath.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/ContentPath.h"

namespace Tarnwick::Engine {

std::filesystem::path ContentDataPath::Locate(std::string_view path, std::string& error)
{
    error.clear();
    if (path.empty()) {
        error = "no file is set";
        return {};
    }
    const std::string canonical = ContentPath::Normalise(path, error);
    if (canonical.empty()) {
        error = "the file \"" + std::string(path) + "\" is refused: " + error;
        return {};
    }
    const AssetDatabase* database = AssetDatabase::Current();
    if (database == nullptr) {
        error = "no content folder is open to load \"" + canonical + "\" from";
        return {};
    }
    return database->Root() / canonical;
}

} // namespace Tarnwick::Engine
