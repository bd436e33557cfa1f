#pragma once

#include <glm/vec2.hpp>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Tarnwick::App {

// The native game's command line.
struct GameOptions {
    std::string scene = "Gameplay";
    std::filesystem::path contentDir;
    std::filesystem::path dataDir;
    std::optional<std::filesystem::path> screenshot;
    int frames = 0; // with a screenshot: how many frames to draw
    std::optional<std::filesystem::path> script;
    glm::ivec2 windowSize{540, 960};
    bool help = false;

    // Throws std::invalid_argument naming the option that is wrong.
    static GameOptions Parse(const std::vector<std::string>& arguments, std::filesystem::path defaultContentDir,
                             std::filesystem::path defaultDataDir);
    static const char* Usage();
};

} // namespace Tarnwick::App
