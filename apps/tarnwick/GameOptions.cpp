/*
 * Builds a GameOptions by starting from the defaults and letting each option overwrite its field,
 * then checks which options may go together. Those checks wait until the whole list has been read,
 * so the order of options on the command line doesn't matter. Numbers pass through ReadCount,
 * which ReadSize also uses for each side, and recording names through ReadRecordingFile. Nothing
 * is printed here: help is only a flag in the result, and a wrong argument leaves as an exception.
 */
#include "GameOptions.h"

#include <cerrno>
#include <cstdlib>
#include <string>
#include <stdexcept>

namespace Tarnwick::App {

namespace {
// The largest window side: what GL ES 2 drivers commonly accept for a drawing buffer, and 64 MB
// of pixels at most.
constexpr long kMaxWindowSide = 4096;

// Accepts only text that is a number to its last character and lies from 1 to most. Zero is
// refused, which lets Parse use a frame count of 0 to mean that --frames was not given.
int ReadCount(const std::string& option, const std::string& text, long most = 1000000)
{
    char* end = nullptr;
    // strtol sets errno on overflow but doesn't clear it on success, so an ERANGE left by an
    // earlier call would make a good number look out of range.
    errno = 0;
    const long value = std::strtol(text.c_str(), &end, 10);
    // After "12x", end points at the x, and after "abc" at the a, so both fail the end test. The
    // last two tests hold the range: with most at 4096, "4096" passes and "4097" is refused.
    if (text.empty() || *end != '\0' || errno == ERANGE || value < 1 || value > most) {
        throw std::invalid_argument(option + " needs a whole number from 1 to " + std::to_string(most) + ", found \"" +
                                    text + "\"");
    }
    // The cast loses nothing, because value is at most most, and the limits used here (1000000 and
    // 4096) fit an int.
    return static_cast<int>(value);
}

// Checks the name only, not whether the file exists, so it serves both the file to write and the
// one to read. The match is case-sensitive: "run.json" passes, while "run.JSON" and a bare ".json"
// are refused.
std::filesystem::path ReadRecordingFile(const std::string& option, const std::string& text)
{
    const std::filesystem::path file(text);
    if (file.extension() != ".json" || file.filename() == ".json") {
        throw std::invalid_argument(option + " needs a recording file whose name ends in .json, found \"" + text + "\"");
    }
    return file;
}

// Splits at the first x: "540x960" gives "540" and "960". In "540x960x2" the second part is
// "960x2", which ReadCount refuses, and "x960" fails on its empty width.
glm::ivec2 ReadSize(const std::string& option, const std::string& text)
{
    const std::size_t x = text.find('x');
    if (x == std::string::npos) {
        throw std::invalid_argument(option + " needs WIDTHxHEIGHT, found \"" + text + "\"");
    }
    return glm::ivec2(ReadCount(option, text.substr(0, x), kMaxWindowSide),
                      ReadCount(option, text.substr(x + 1), kMaxWindowSide));
}
} // namespace

const char* GameOptions::Usage()
{
    // The defaults quoted in this text, Map and 540x960, repeat the initial values in GameOptions
    // and have to change along with them.
    return "usage: tarnwick [options]\n"
           "  --scene NAME           the scene to open (default Map: content/scenes/Map.json)\n"
           "  --screenshot FILE.png  draw --frames N frames, write the last as PNG and exit\n"
           "  --frames N             run N frames and exit (with --screenshot: the frames to draw)\n"
           "  --script FILE.json     play the pointer from a script of presses, moves, releases and wheel\n"
           "                         turns by frame\n"
           "  --record FILE.json     record the session's touches, wheel turns, frame times, stored values\n"
           "                         and random seed, and write them to FILE.json on exit\n"
           "  --replay FILE.json     play a recording back frame by frame instead of live input, in its\n"
           "                         scene (unless --scene), from its stored values and seed, then go on live;\n"
           "                         the player's progress and analytics log are left untouched\n"
           "  --data-dir DIR         where the player's progress and the analytics log are kept\n"
           "  --content DIR          the content folder\n"
           "  --size WIDTHxHEIGHT    the window's size (default 540x960)\n"
           "  --status FILE.json     after the last frame, write the game's status (frame, screen size,\n"
           "                         scenes, stored values) and the objects named by --describe\n"
           "  --describe PATH        an object for --status (\"Canvas/Gameplay Window/Top Bar\", or a\n"
           "                         name): where it shows, its rectangle on screen, its text; repeatable\n";
}

// When an option is given twice the later value wins, except for --describe, which collects its
// values in order.
GameOptions GameOptions::Parse(const std::vector<std::string>& arguments, std::filesystem::path defaultContentDir,
                               std::filesystem::path defaultDataDir)
{
    GameOptions options;
    options.contentDir = std::move(defaultContentDir);
    options.dataDir = std::move(defaultDataDir);
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& option = arguments[i];
        // Handled before the value check because it takes no value and may be the last argument.
        // Reading goes on after it, so a wrong option further along still throws.
        if (option == "--help" || option == "-h") {
            options.help = true;
            continue;
        }
        // The last argument has nothing after it to serve as a value. The message depends on its
        // form: "--frames" at the end needs a value, while a stray "foo" is an unknown option.
        if (i + 1 >= arguments.size()) {
            throw std::invalid_argument(option.rfind("--", 0) == 0 ? option + " needs a value" : "unknown option \"" + option + "\"");
        }
        // Steps i onto the value, so the loop's own increment moves to the next option. The value
        // is taken as it stands, even if it begins with dashes.
        const std::string& value = arguments[++i];
        if (option == "--scene") {
            options.scene = value;
            // Tells an explicit "--scene Map" from the default Map, which the scene name alone
            // could not; NativeGame::FirstScene relies on the difference during a replay.
            options.sceneGiven = true;
        } else if (option == "--screenshot") {
            options.screenshot = value;
        } else if (option == "--frames") {
            options.frames = ReadCount(option, value);
        } else if (option == "--script") {
            options.script = value;
        } else if (option == "--record") {
            options.record = ReadRecordingFile(option, value);
        } else if (option == "--replay") {
            options.replay = ReadRecordingFile(option, value);
        } else if (option == "--data-dir") {
            options.dataDir = value;
        } else if (option == "--content") {
            options.contentDir = value;
        } else if (option == "--size") {
            options.windowSize = ReadSize(option, value);
        } else if (option == "--status") {
            options.status = value;
        } else if (option == "--describe") {
            options.describe.push_back(value);
        } else {
            throw std::invalid_argument("unknown option \"" + option + "\"");
        }
    }
    // A count of 0 can only mean that --frames was absent. Without a count there is no last frame
    // to write.
    if (options.screenshot.has_value() && options.frames == 0) {
        throw std::invalid_argument("--screenshot needs --frames N");
    }
    if (!options.describe.empty() && !options.status.has_value()) {
        throw std::invalid_argument("--describe needs --status FILE.json");
    }
    if (options.status.has_value() && options.frames == 0) {
        throw std::invalid_argument("--status needs --frames N");
    }
    // NativeGame puts either the recorder or the replayer over its window backend, not both, and
    // its recording branch reads the player's store, which a replay doesn't open.
    if (options.record.has_value() && options.replay.has_value()) {
        throw std::invalid_argument("--record and --replay cannot go together");
    }
    if (options.replay.has_value() && options.script.has_value()) {
        throw std::invalid_argument("--replay and --script both drive the pointer; give one of them");
    }
    return options;
}

} // namespace Tarnwick::App
