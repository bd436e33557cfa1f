#pragma once

#include <glm/vec2.hpp>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Tarnwick::App {

// The native game's command line.
struct GameOptions {
    std::string scene = "Map";
    bool sceneGiven = false; // --scene was given (a replay otherwise opens the recording's scene)
    std::filesystem::path contentDir;
    std::filesystem::path dataDir;
    std::optional<std::filesystem::path> screenshot;
    int frames = 0; // how many frames to run (0: until the window closes); with a screenshot, to draw
    std::optional<std::filesystem::path> script;
    std::optional<std::filesystem::path> record; // the touch recording written on exit
    std::optional<std::filesystem::path> replay; // the touch recording played instead of live input
    glm::ivec2 windowSize{540, 960};
    std::optional<std::filesystem::path> status; // the status written after the last frame
    std::vector<std::string> describe;           // the objects the status describes
    bool help = false;

    // Throws std::invalid_argument naming the option that is wrong.
    static GameOptions Parse(const std::vector<std::string>& arguments, std::filesystem::path defaultContentDir,
                             std::filesystem::path defaultDataDir);
    static const char* Usage();
};

} // namespace Tarnwick::App
