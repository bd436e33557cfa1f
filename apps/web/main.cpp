// tarnwick-web: the game in the browser. The page (index.html) passes the URL's options as the
// command line: `?scene=Demo` becomes `--scene Demo`.
#include "WebGame.h"

#include "game/GameTypes.h"

#include <emscripten/emscripten.h>

#include <cstdio>
#include <exception>
#include <memory>
#include <string>

#ifndef TARNWICK_WEB_CONTENT_ROOT
#error "TARNWICK_WEB_CONTENT_ROOT names where the content is packed (set by apps/web/CMakeLists.txt)"
#endif

namespace {

// The game outlives main: the browser calls back into it on every animation frame.
std::unique_ptr<Tarnwick::App::WebGame> game;
std::string reply; // the text the last status call returned, kept until the next one

// Shows a message in place of the game (index.html styles it).
EM_JS(void, tarnwick_show_failure, (const char* message), {
    if (typeof Module.onFailure === "function") {
        Module.onFailure(UTF8ToString(message));
    }
});

void Fail(const std::string& message)
{
    std::fprintf(stderr, "tarnwick: %s\n", message.c_str());
    tarnwick_show_failure(message.c_str());
}

} // namespace

// The read-only status hook of the page (see TestHook.js): JSON texts.
extern "C" {
EMSCRIPTEN_KEEPALIVE const char* tarnwick_status()
{
    reply = game != nullptr ? game->Status() : "null";
    return reply.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* tarnwick_describe_object(const char* path)
{
    reply = game != nullptr && path != nullptr ? game->DescribeObject(path) : "null";
    return reply.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* tarnwick_screen_point(float x, float y, float z)
{
    reply = game != nullptr ? game->ScreenPointOf(x, y, z) : "null";
    return reply.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* tarnwick_release_point(float x, float y, float z)
{
    reply = game != nullptr ? game->ReleasePointFor(x, y, z) : "null";
    return reply.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* tarnwick_hint()
{
    reply = game != nullptr ? game->HintStatus() : "null";
    return reply.c_str();
}
}

int main(int argc, char** argv)
{
    std::string scene = "Map";
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        if (option == "--scene" && i + 1 < argc) {
            scene = argv[++i];
        } else {
            Fail("unknown option \"" + option + "\" (the page takes ?scene=NAME)");
            return 2;
        }
    }
    try {
        Tarnwick::Game::RegisterGameTypes();
        game = std::make_unique<Tarnwick::App::WebGame>(TARNWICK_WEB_CONTENT_ROOT, scene);
        game->Start();
    } catch (const std::exception& error) {
        game.reset();
        Fail(error.what());
        return 1;
    }
    return 0;
}
