/*
 * Replays a recorded touch session without a window and prints what it left behind. The output
 * folder is checked before anything runs, so a refusal costs no replay. The replay owns a
 * key-value store: values from a player's folder go into it first, then the run starts, and the
 * result carries the stored values and analytics lines out. These are written to the output folder
 * when one was asked for, and printed last. Inside the try block any standard exception, from
 * loading to saving, becomes a message and exit 1.
 */
#include "ReplayCommand.h"

#include "engine/analytics/FileAnalyticsEventLog.h"
#include "engine/reflection/ContentError.h"
#include "engine/storage/FileKeyValueStore.h"
#include "framework/input/HeadlessTouchReplay.h"
#include "framework/input/TouchSessionRecording.h"
#include "game/gameplay/PlayerProgressFile.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <system_error>
#include <type_traits>
#include <utility>
#include <variant>

namespace Tarnwick::Cli {

namespace {

const char* const Usage =
    "usage: tarnwick-cli replay FILE.json [--scene NAME] [--content DIR] [--data-dir DIR] [--out DIR]\n"
    "  plays a recording of `tarnwick --record FILE.json` headless, frame by frame, from the stored\n"
    "  values (level number, furthest level, results, ...) and random seed the recording holds, and\n"
    "  prints the level number stored at the end and the analytics event log (reports without their\n"
    "  time)\n"
    "  --scene NAME    replay in this scene instead of the recorded one\n"
    "  --content DIR   the content folder (default content)\n"
    "  --data-dir DIR  start from the values a player's data folder stores (its progress.json, read\n"
    "                  only: nothing in DIR is changed); the recording's stored values and level\n"
    "                  number replace the folder's\n"
    "  --out DIR       keep the replay's progress.json and analytics.jsonl in DIR, which must hold\n"
    "                  neither yet (created when missing)\n";

// An empty scene stands for the recorded one. The two optional folders switch on extra steps, one
// before the run and one after it.
struct ReplayArguments {
    std::filesystem::path recording;
    std::string scene;
    std::filesystem::path content = "content";
    std::optional<std::filesystem::path> dataDir;
    std::optional<std::filesystem::path> out;
};

// The arguments after "replay", or nothing (after printing why) when they do not fit the usage.
std::optional<ReplayArguments> Parse(const std::vector<std::string>& arguments)
{
    ReplayArguments parsed;
    bool recordingGiven = false;
    // Starts at 0, because this command's list begins after the word "replay".
    for (std::size_t index = 0; index < arguments.size(); ++index) {
        const std::string& argument = arguments[index];
        const bool hasValue = index + 1 < arguments.size();
        if (argument == "--scene" && hasValue) {
            parsed.scene = arguments[++index];
        } else if (argument == "--content" && hasValue) {
            parsed.content = arguments[++index];
        } else if (argument == "--data-dir" && hasValue) {
            parsed.dataDir = arguments[++index];
        } else if (argument == "--out" && hasValue) {
            parsed.out = arguments[++index];
        } else if (!argument.empty() && argument.front() != '-' && !recordingGiven) {
            parsed.recording = argument;
            recordingGiven = true;
        } else {
            std::fprintf(stderr, "replay: unexpected argument \"%s\"\n%s", argument.c_str(), Usage);
            return std::nullopt;
        }
    }
    if (!recordingGiven) {
        std::fprintf(stderr, "replay: no recording given\n%s", Usage);
        return std::nullopt;
    }
    return parsed;
}

// Copies each entry into the store through the setter for its type. Keys the store already holds
// but the map lacks are left alone. Used both to fill the replay's store and to write the kept
// progress file.
void StoreAll(Engine::IKeyValueStore& store, const Engine::KeyValueMap& values)
{
    for (const auto& entry : values) {
        const std::string& key = entry.first;
        std::visit(
            [&](const auto& value) {
                using T = std::decay_t<decltype(value)>;
                // The branch is chosen at compile time, so each setter is compiled only for its
                // own type. The last one takes every remaining type: a new alternative in the
                // variant would land in SetString and must convert to a string or get its own
                // branch.
                if constexpr (std::is_same_v<T, std::int32_t>) {
                    store.SetInt(key, value);
                } else if constexpr (std::is_same_v<T, float>) {
                    store.SetFloat(key, value);
                } else {
                    store.SetString(key, value);
                }
            },
            entry.second);
    }
}

// Refuses an output folder that already holds what the replay would write, so that a player's
// own files are never written over or appended to.
bool OutputFolderIsFree(const std::filesystem::path& folder)
{
    for (const char* name : {Game::PlayerProgressFile::FileName, "analytics.jsonl"}) {
        std::error_code error;
        // symlink_status looks at the link itself and does not follow it, so a link whose target
        // is missing still counts as present. Following it would report the name as free, and a
        // write could then create the file it points to.
        if (std::filesystem::exists(std::filesystem::symlink_status(folder / name, error))) {
            std::fprintf(stderr, "replay: \"%s\" already holds %s; --out needs a folder without progress.json "
                                 "and analytics.jsonl\n",
                         folder.string().c_str(), name);
            return false;
        }
    }
    return true;
}

// Keeps the replay's stored values and reports in `folder`, as the game keeps the player's.
void KeepInOutputFolder(const std::filesystem::path& folder, const Framework::HeadlessTouchReplay::Result& result)
{
    Engine::FileKeyValueStore progress(folder / Game::PlayerProgressFile::FileName);
    StoreAll(progress, result.storedValues);
    // The values reach the file through this explicit Save, whose failure is thrown so that
    // RunReplay reports it and returns 1.
    if (!progress.Save()) {
        throw std::runtime_error(progress.LastSaveError());
    }
    Engine::FileAnalyticsEventLog log(folder / "analytics.jsonl");
    for (const std::string& line : result.analytics) {
        // Stops at the first line that cannot be appended. The progress file and the lines before
        // it stay in the folder, so another try with the same folder is refused until they are
        // removed.
        if (!log.Append(line)) {
            throw std::runtime_error(std::string(log.LastError()));
        }
    }
}

// The values of the player's data folder, read without changing it. Progress that cannot be read
// is reported and the replay starts from none, as the game itself would start.
Engine::KeyValueMap ReadStartValues(const std::filesystem::path& folder)
{
    Game::PlayerProgressFile::Result progress = Game::PlayerProgressFile::Read(folder);
    if (!progress.problem.empty()) {
        std::fprintf(stderr, "replay: --data-dir: %s; starting from no stored values (the folder is left as it is)\n",
                     progress.problem.c_str());
    }
    // A member of a local variable is not moved implicitly on return; without std::move the whole
    // map would be copied.
    return std::move(progress.values);
}

} // namespace

int RunReplay(const std::vector<std::string>& arguments)
{
    const std::optional<ReplayArguments> parsed = Parse(arguments);
    if (!parsed) {
        return 2;
    }
    std::error_code error;
    if (!std::filesystem::is_directory(parsed->content, error)) {
        std::fprintf(stderr, "replay: the content folder \"%s\" does not exist\n", parsed->content.string().c_str());
        return 1;
    }
    std::optional<Engine::KeyValueMap> startValues;
    if (parsed->dataDir) {
        // The folder's values are read before the output folder is checked and well before
        // anything is written there.
        startValues = ReadStartValues(*parsed->dataDir);
    }
    if (parsed->out && !OutputFolderIsFree(*parsed->out)) {
        return 1;
    }
    try {
        const std::shared_ptr<Framework::TouchSessionRecording> recording =
            Framework::TouchSessionRecording::LoadFile(parsed->recording);
        Framework::HeadlessTouchReplay replay(parsed->content, *recording);
        // Has to happen between construction and Run: the store belongs to the replay object, and
        // values put in later would not be there when the run starts.
        if (startValues) {
            StoreAll(replay.Store(), *startValues);
        }
        const Framework::HeadlessTouchReplay::Result result = replay.Run(parsed->scene);
        // Saving comes before the printing, so when it fails stdout stays empty and only the error
        // appears.
        if (parsed->out) {
            KeepInOutputFolder(*parsed->out, result);
        }
        // The scene name may be a temporary string, but it lives until the end of this full
        // expression, so the pointer from c_str() is still valid during the call.
        std::printf("replayed %d frames in scene %s from stored level %d with seed %u\n", result.frames,
                    (parsed->scene.empty() ? recording->GetScene() : parsed->scene).c_str(),
                    recording->GetStoredLevel(), static_cast<unsigned>(recording->GetRandomSeed()));
        std::printf("stored level: %d\n", result.storedLevel);
        std::printf("analytics event log:\n");
        for (const std::string& line : result.analytics) {
            // Only the printed text drops the time; the lines kept in the output folder are
            // written as the replay produced them.
            std::printf("%s\n", Framework::HeadlessTouchReplay::WithoutTime(line).c_str());
        }
    } catch (const std::exception& fault) {
        std::fprintf(stderr, "replay: %s\n", fault.what());
        return 1;
    }
    return 0;
}

} // namespace Tarnwick::Cli
