/*
 * Loads a touch recording, replays it headless against a content folder and prints the stored
 * level and the analytics lines it ended with. Parse turns the arguments into a ReplayArguments
 * value, and RunReplay checks the folders before loading anything. If a data folder was given,
 * KeepInDataDir copies the result there before the report is printed. Failures during loading,
 * replaying or writing arrive as exceptions and become exit code 1, while wrong arguments give 2.
 */
#include "ReplayCommand.h"

#include "engine/analytics/FileAnalyticsEventLog.h"
#include "engine/reflection/ContentError.h"
#include "engine/storage/FileKeyValueStore.h"
#include "framework/input/HeadlessTouchReplay.h"
#include "framework/input/TouchSessionRecording.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <system_error>
#include <type_traits>
#include <variant>

namespace Tarnwick::Cli {

namespace {

const char* const Usage =
    "usage: tarnwick-cli replay FILE.json [--scene NAME] [--content DIR] [--data-dir DIR]\n"
    "  plays a recording of `tarnwick --record FILE.json` headless, frame by frame, from the stored\n"
    "  level number and random seed the recording holds, and prints the level number stored at the\n"
    "  end and the analytics event log (reports without their time)\n"
    "  --scene NAME    replay in this scene instead of the recorded one\n"
    "  --content DIR   the content folder (default content)\n"
    "  --data-dir DIR  also keep the replay's progress.json (must not exist yet) and analytics.jsonl in DIR\n";

// The parsed command line. An empty scene stands for the scene named in the recording, and a
// missing dataDir means the result is only printed.
struct ReplayArguments {
    std::filesystem::path recording;
    std::string scene;
    std::filesystem::path content = "content";
    std::optional<std::filesystem::path> dataDir;
};

// The arguments after "replay", or nothing (after printing why) when they do not fit the usage.
std::optional<ReplayArguments> Parse(const std::vector<std::string>& arguments)
{
    ReplayArguments parsed;
    bool recordingGiven = false;
    // Starts at 0 because main has already removed the command name from the list.
    for (std::size_t index = 0; index < arguments.size(); ++index) {
        const std::string& argument = arguments[index];
        // An option at the very end has no value to take, so it fails its own test and is reported
        // as an unexpected argument.
        const bool hasValue = index + 1 < arguments.size();
        if (argument == "--scene" && hasValue) {
            parsed.scene = arguments[++index];
        } else if (argument == "--content" && hasValue) {
            parsed.content = arguments[++index];
        } else if (argument == "--data-dir" && hasValue) {
            parsed.dataDir = arguments[++index];
        } else if (!argument.empty() && argument.front() != '-' && !recordingGiven) {
            // A separate flag records that the file was given; a second bare argument then falls
            // into the error branch.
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

// Keeps the replay's stored values and reports in `folder`, as the game keeps the player's.
void KeepInDataDir(const std::filesystem::path& folder, const Framework::HeadlessTouchReplay::Result& result)
{
    Engine::FileKeyValueStore progress(folder / "progress.json");
    for (const auto& entry : result.storedValues) {
        const std::string& key = entry.first;
        // The stored value is a variant, and the generic lambda is compiled once per alternative,
        // which keeps each value's type in the new store. An integer 3 is written with SetInt and
        // does not turn into text or a float.
        std::visit(
            [&](const auto& value) {
                using T = std::decay_t<decltype(value)>;
                // The branches must be chosen at compile time: with a plain if, each setter would
                // have to accept each of the value types. The last branch takes whatever is
                // neither an integer nor a float, so a further alternative in the variant would
                // end up at SetString.
                if constexpr (std::is_same_v<T, std::int32_t>) {
                    progress.SetInt(key, value);
                } else if constexpr (std::is_same_v<T, float>) {
                    progress.SetFloat(key, value);
                } else {
                    progress.SetString(key, value);
                }
            },
            entry.second);
    }
    // The setters are called first and the file is written by this one call. A failure is thrown
    // so that RunReplay reports it and returns 1.
    if (!progress.Save()) {
        throw std::runtime_error("cannot write " + (folder / "progress.json").string());
    }
    Engine::FileAnalyticsEventLog log(folder / "analytics.jsonl");
    // The lines are written as the replay produced them, with their time, unlike the printed ones.
    // The first line that cannot be appended ends the copy, and those before it have already been
    // handed to the log.
    for (const std::string& line : result.analytics) {
        if (!log.Append(line)) {
            throw std::runtime_error(std::string(log.LastError()));
        }
    }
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
    // Checked before the replay runs, so a refused folder costs no replay and its progress file is
    // left as it was. An existing analytics.jsonl is no obstacle.
    if (parsed->dataDir && std::filesystem::exists(*parsed->dataDir / "progress.json", error)) {
        std::fprintf(stderr, "replay: \"%s\" already holds progress; a replay starts from the recording's own start, "
                             "so give a folder without progress.json\n",
                     parsed->dataDir->string().c_str());
        return 1;
    }
    try {
        const std::shared_ptr<Framework::TouchSessionRecording> recording =
            Framework::TouchSessionRecording::LoadFile(parsed->recording);
        Framework::HeadlessTouchReplay replay(parsed->content, *recording);
        // An empty scene is passed on as it is; the summary line below makes the same choice by
        // printing the recording's scene in that case.
        const Framework::HeadlessTouchReplay::Result result = replay.Run(parsed->scene);
        // Keeping the files comes before printing, so a write failure ends in an error message
        // without a report of a finished replay.
        if (parsed->dataDir) {
            KeepInDataDir(*parsed->dataDir, result);
        }
        std::printf("replayed %d frames in scene %s from stored level %d with seed %u\n", result.frames,
                    (parsed->scene.empty() ? recording->GetScene() : parsed->scene).c_str(),
                    recording->GetStoredLevel(), static_cast<unsigned>(recording->GetRandomSeed()));
        std::printf("stored level: %d\n", result.storedLevel);
        std::printf("analytics event log:\n");
        for (const std::string& line : result.analytics) {
            std::printf("%s\n", Framework::HeadlessTouchReplay::WithoutTime(line).c_str());
        }
    } catch (const std::exception& fault) {
        std::fprintf(stderr, "replay: %s\n", fault.what());
        return 1;
    }
    return 0;
}

} // namespace Tarnwick::Cli
