#include "GameOptions.h"

#include <cstdlib>
#include <stdexcept>

namespace Tarnwick::App {

namespace {
int ReadCount(const std::string& option, const std::string& text)
{
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
    if (text.empty() || *end != '\0' || value < 1 || value > 1000000) {
        throw std::invalid_argument(option + " needs a whole number from 1 to 1000000, found \"" + text + "\"");
    }
    return static_cast<int>(value);
}

glm::ivec2 ReadSize(const std::string& option, const std::string& text)
{
    const std::size_t x = text.find('x');
    if (x == std::string::npos) {
        throw std::invalid_argument(option + " needs WIDTHxHEIGHT, found \"" + text + "\"");
    }
    return glm::ivec2(ReadCount(option, text.substr(0, x)), ReadCount(option, text.substr(x + 1)));
}
} // namespace

const char* GameOptions::Usage()
{
    return "usage: tarnwick [options]\n"
           "  --scene NAME           the scene to open (default Gameplay: content/scenes/Gameplay.json)\n"
           "  --screenshot FILE.png  draw --frames N frames, write the last as PNG and exit\n"
           "  --frames N             how many frames to draw for --screenshot\n"
           "  --script FILE.json     play the pointer from a script of presses, moves and releases by frame\n"
           "  --data-dir DIR         where the player's progress and the analytics log are kept\n"
           "  --content DIR          the content folder\n"
           "  --size WIDTHxHEIGHT    the window's size (default 540x960)\n";
}

GameOptions GameOptions::Parse(const std::vector<std::string>& arguments, std::filesystem::path defaultContentDir,
                               std::filesystem::path defaultDataDir)
{
    GameOptions options;
    options.contentDir = std::move(defaultContentDir);
    options.dataDir = std::move(defaultDataDir);
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& option = arguments[i];
        if (option == "--help" || option == "-h") {
            options.help = true;
            continue;
        }
        if (i + 1 >= arguments.size()) {
            throw std::invalid_argument(option.rfind("--", 0) == 0 ? option + " needs a value" : "unknown option \"" + option + "\"");
        }
        const std::string& value = arguments[++i];
        if (option == "--scene") {
            options.scene = value;
        } else if (option == "--screenshot") {
            options.screenshot = value;
        } else if (option == "--frames") {
            options.frames = ReadCount(option, value);
        } else if (option == "--script") {
            options.script = value;
        } else if (option == "--data-dir") {
            options.dataDir = value;
        } else if (option == "--content") {
            options.contentDir = value;
        } else if (option == "--size") {
            options.windowSize = ReadSize(option, value);
        } else {
            throw std::invalid_argument("unknown option \"" + option + "\"");
        }
    }
    if (options.screenshot.has_value() != (options.frames > 0)) {
        throw std::invalid_argument("--screenshot and --frames go together");
    }
    return options;
}

} // namespace Tarnwick::App
