#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Tarnwick::Engine {

// Where a data file that content names beside its JSON (a sound, a picture: "audio/Pop.wav")
// lies in the running game's content folder. The path is checked as every content path is
// (ContentPath), so content cannot name a file outside the folder.
class ContentDataPath {
public:
    // The file in the current asset database's folder; an empty path, with `error` saying why,
    // when no path is set, the path is refused or no content folder is open.
    static std::filesystem::path Locate(std::string_view path, std::string& error);
};

} // namespace Tarnwick::Engine
