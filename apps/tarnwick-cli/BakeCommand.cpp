/*
 * Runs the content bake and turns its outcome into printed lines and an exit code. The arguments
 * settle a folder and a mode; the bake then runs against a temporary, empty key-value store that
 * is swapped in as the current one and swapped out afterwards. In check mode the content check's
 * faults join the bake's own errors, so one list feeds both the printing and the exit code. Code 2
 * means bad arguments or no such folder, 1 a failed run, 0 success.
 */
#include "BakeCommand.h"

#include "engine/assets/ContentBaker.h"
#include "engine/storage/MemoryKeyValueStore.h"
#include "framework/valuestate/KeyValueStores.h"
#include "game/contentcheck/ContentCheck.h"

#include <cstdio>
#include <filesystem>

namespace Tarnwick::Cli {

int RunBake(const std::vector<std::string>& arguments)
{
    bool check = false;
    std::filesystem::path root = "content";
    bool rootGiven = false;
    for (const std::string& argument : arguments) {
        if (argument == "--check") {
            check = true;
        } else if (!argument.empty() && argument.front() != '-' && !rootGiven) {
            root = argument;
            rootGiven = true;
        } else {
            std::fprintf(stderr, "bake: unexpected argument \"%s\"\nusage: tarnwick-cli bake [--check] [content-folder]\n",
                         argument.c_str());
            return 2;
        }
    }
    std::error_code error;
    if (!std::filesystem::is_directory(root, error)) {
        std::fprintf(stderr, "bake: the content folder \"%s\" does not exist\n", root.string().c_str());
        return 2;
    }
    // Assets that read the player's settings when loaded (the haptics service) read them from an
    // empty store of their own: baking never touches a player's progress.
    Engine::MemoryKeyValueStore store;
    // SetCurrent hands back the store it replaces. The new one lives in this stack frame, so the
    // old pointer has to be put back before the function returns.
    Engine::IKeyValueStore* previousStore = Framework::KeyValueStores::SetCurrent(&store);
    Engine::ContentBaker::Result result = Engine::ContentBaker::Bake(root, !check);
    Framework::KeyValueStores::SetCurrent(previousStore);
    if (check) {
        for (const Game::ContentFault& fault : Game::ContentCheck::Run(root)) {
            result.errors.push_back(fault.Text());
        }
    }
    for (const std::string& fault : result.errors) {
        std::fprintf(stderr, "error: %s\n", fault.c_str());
    }
    for (const std::string& path : result.staleFiles) {
        std::printf("%s %s\n", check ? "stale:" : "baked:", path.c_str());
    }
    if (check && !result.staleFiles.empty()) {
        std::fprintf(stderr, "bake --check: %zu stale file(s); run `tarnwick-cli bake` and commit the result\n",
                     result.staleFiles.size());
    }
    if (check && !result.errors.empty()) {
        std::fprintf(stderr, "bake --check: %zu content fault(s)\n", result.errors.size());
    }
    // Stale files fail the run only under --check: two of them give exit 1 there, while a plain
    // bake prints two "baked:" lines and returns 0. Errors fail both modes.
    if (!result.errors.empty() || (check && !result.staleFiles.empty())) {
        return 1;
    }
    if (result.staleFiles.empty()) {
        std::printf("bake: %s is up to date\n", root.string().c_str());
    }
    return 0;
}

} // namespace Tarnwick::Cli
