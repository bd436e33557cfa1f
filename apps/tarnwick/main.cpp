// tarnwick: the game in a native window.
#include "GameOptions.h"
#include "NativeGame.h"

#include "game/GameTypes.h"

#include <cstdio>
#include <cstdlib>
#include <stdlib.h>
#include <exception>
#include <string>
#include <vector>

namespace {
std::filesystem::path DefaultDataDir()
{
    if (const char* data = std::getenv("XDG_DATA_HOME"); data != nullptr && *data != '\0') {
        return std::filesystem::path(data) / "tarnwick";
    }
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        return std::filesystem::path(home) / ".local" / "share" / "tarnwick";
    }
    return "tarnwick-data";
}

bool IsSet(const char* variable)
{
    const char* value = std::getenv(variable);
    return value != nullptr && *value != '\0';
}

// A window needs an X or Wayland display, unless SDL is told which video driver to use (the
// offscreen one draws with no display at all, for screenshots).
bool HasDisplay()
{
    return IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY") || IsSet("SDL_VIDEODRIVER");
}
} // namespace

int main(int argc, char** argv)
{
    using Tarnwick::App::GameOptions;
    GameOptions options;
    try {
        options = GameOptions::Parse(std::vector<std::string>(argv + 1, argv + argc), TARNWICK_CONTENT_DIR, DefaultDataDir());
    } catch (const std::exception& error) {
        std::fprintf(stderr, "tarnwick: %s\n%s", error.what(), GameOptions::Usage());
        return 2;
    }
    if (options.help) {
        std::fputs(GameOptions::Usage(), stdout);
        return 0;
    }
    const bool askedForDriver = IsSet("SDL_VIDEODRIVER");
    if (!HasDisplay()) {
        if (!options.screenshot.has_value()) {
            std::fputs("tarnwick: no display to open a window on (DISPLAY and WAYLAND_DISPLAY are not set); `make play-web` serves the game to a browser instead\n", stderr);
            return 1;
        }
        // A screenshot needs no display: SDL's offscreen driver draws through EGL alone.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
    }
    try {
        Tarnwick::Game::RegisterGameTypes();
        Tarnwick::App::NativeGame game(options);
        const std::string driver = game.VideoDriver();
        // With a display variable set but no display behind it, SDL falls back to a window
        // nobody sees; a game that waits for a player would then run forever.
        if (!options.screenshot.has_value() && !askedForDriver && (driver == "offscreen" || driver == "dummy")) {
            std::fputs("tarnwick: no display to open a window on (SDL found none to use); `make play-web` serves the game to a browser instead\n", stderr);
            return 1;
        }
        return game.Run();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "tarnwick: %s\n", error.what());
        return 1;
    }
}
