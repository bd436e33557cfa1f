/*
 * Proves that sounds can be read by decoding them and discarding the result, turning each failure
 * into a ContentFault in the caller's list. CheckClip follows one clip to its sound and stops at
 * the first fault. CheckWavFiles then sweeps the folder, skipping paths in checked, so the caller
 * fills that set beforehand.
 */
#include "game/contentcheck/AudioContentCheck.h"

#include "engine/assets/ContentPath.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/WavReader.h"

#include <algorithm>
#include <exception>
#include <string>
#include <system_error>

namespace Tarnwick::Game {

namespace {

// The decoding fault of the file, or an empty text.
std::string WavDecodeFault(const std::filesystem::path& file)
{
    try {
        Engine::WavReader::Load(file);
    } catch (const std::exception& fault) {
        return fault.what();
    }
    return {};
}

} // namespace

void AudioContentCheck::CheckClip(const std::filesystem::path& contentRoot, const Engine::AudioClip& clip,
                                  std::vector<ContentFault>& faults)
{
    // Faults here name the clip's asset, whereas CheckWavFiles names the sound file itself and
    // leaves the field empty.
    const std::string& file = clip.GetAssetPath();
    if (clip.GetFile().empty()) {
        faults.push_back({file, "file", "not set; the clip plays nothing"});
        return;
    }
    std::string error;
    const std::string path = Engine::ContentPath::Normalise(clip.GetFile(), error);
    if (path.empty()) {
        faults.push_back({file, "file", "\"" + clip.GetFile() + "\": " + error});
        return;
    }
    // With an error code, a failed file system query returns false and is reported as a fault
    // instead of throwing.
    std::error_code code;
    if (!std::filesystem::is_regular_file(contentRoot / path, code)) {
        faults.push_back({file, "file", "\"" + path + "\" is not a file in the content folder"});
        return;
    }
    if (const std::string fault = WavDecodeFault(contentRoot / path); !fault.empty()) {
        faults.push_back({file, "file", "does not decode: " + fault});
    }
}

void AudioContentCheck::CheckWavFiles(const std::filesystem::path& contentRoot, const std::set<std::string>& checked,
                                      std::vector<ContentFault>& faults)
{
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(contentRoot)) {
        if (entry.is_regular_file() && entry.path().extension() == ".wav") {
            files.push_back(std::filesystem::relative(entry.path(), contentRoot).generic_string());
        }
    }
    // Directory iteration has no specified order; sorting keeps the fault list the same between
    // runs.
    std::sort(files.begin(), files.end());
    for (const std::string& file : files) {
        // Matches by exact text, so the set needs root-relative paths with forward slashes:
        // audio/hit.wav under the root is looked up as "audio/hit.wav".
        if (checked.count(file) != 0) {
            continue;
        }
        if (const std::string fault = WavDecodeFault(contentRoot / file); !fault.empty()) {
            faults.push_back({file, "", "does not decode: " + fault});
        }
    }
}

} // namespace Tarnwick::Game
