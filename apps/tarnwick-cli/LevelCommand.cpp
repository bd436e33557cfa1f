#include "LevelCommand.h"

#include "engine/reflection/ContentError.h"
#include "game/gameplay/LevelSolveCheck.h"
#include "game/levelsource/LevelSourceReport.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

namespace Tarnwick::Cli {

namespace {

const char* const Usage = "usage: tarnwick-cli level show PATH [--content DIR] [--level N]\n"
                          "       tarnwick-cli level solve-check [--content DIR]\n";

struct ShowArguments {
    std::string path;
    std::filesystem::path content = "content";
    std::optional<int> level;
};

// A level number of 1 or more written in full, or nothing.
std::optional<int> ParseLevel(const std::string& text)
{
    int level = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, level);
    if (error != std::errc() || stop != end || level < 1) {
        return std::nullopt;
    }
    return level;
}

// The arguments after "show", or nothing (after printing why) when they do not fit the usage.
std::optional<ShowArguments> ParseShow(const std::vector<std::string>& arguments)
{
    ShowArguments parsed;
    bool pathGiven = false;
    for (std::size_t index = 1; index < arguments.size(); ++index) {
        const std::string& argument = arguments[index];
        if (argument == "--content" && index + 1 < arguments.size()) {
            parsed.content = arguments[++index];
        } else if (argument == "--level" && index + 1 < arguments.size()) {
            parsed.level = ParseLevel(arguments[++index]);
            if (!parsed.level) {
                std::fprintf(stderr, "level show: --level needs a level number of 1 or more, not \"%s\"\n%s",
                             arguments[index].c_str(), Usage);
                return std::nullopt;
            }
        } else if (!argument.empty() && argument.front() != '-' && !pathGiven) {
            parsed.path = argument;
            pathGiven = true;
        } else {
            std::fprintf(stderr, "level show: unexpected argument \"%s\"\n%s", argument.c_str(), Usage);
            return std::nullopt;
        }
    }
    if (!pathGiven) {
        std::fprintf(stderr, "level show: no level file given\n%s", Usage);
        return std::nullopt;
    }
    return parsed;
}

int RunShow(const std::vector<std::string>& arguments)
{
    const std::optional<ShowArguments> parsed = ParseShow(arguments);
    if (!parsed) {
        return 2;
    }
    std::error_code error;
    if (!std::filesystem::is_directory(parsed->content, error)) {
        std::fprintf(stderr, "level show: the content folder \"%s\" does not exist\n", parsed->content.string().c_str());
        return 1;
    }
    try {
        const nlohmann::ordered_json report = Game::LevelSourceReport::Show(parsed->content, parsed->path, parsed->level);
        std::fprintf(stdout, "%s\n", report.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace).c_str());
    } catch (const Engine::ContentError& fault) {
        std::fprintf(stderr, "level show: %s\n", fault.what());
        return 1;
    }
    return 0;
}

// `level solve-check [--content DIR]`: replays every hand-made level's known solution.
int RunSolveCheck(const std::vector<std::string>& arguments)
{
    std::filesystem::path content = "content";
    for (std::size_t index = 1; index < arguments.size(); ++index) {
        if (arguments[index] == "--content" && index + 1 < arguments.size()) {
            content = arguments[++index];
        } else {
            std::fprintf(stderr, "level solve-check: unexpected argument \"%s\"\n%s", arguments[index].c_str(), Usage);
            return 2;
        }
    }
    std::error_code error;
    if (!std::filesystem::is_directory(content, error)) {
        std::fprintf(stderr, "level solve-check: the content folder \"%s\" does not exist\n", content.string().c_str());
        return 1;
    }
    std::vector<Game::LevelSolveResult> results;
    try {
        results = Game::LevelSolveCheck(content).Run();
    } catch (const Engine::ContentError& fault) {
        std::fprintf(stderr, "level solve-check: %s\n", fault.what());
        return 1;
    }
    int failed = 0;
    for (const Game::LevelSolveResult& result : results) {
        std::fprintf(stdout, "%s\n", result.Text().c_str());
        failed += result.solved ? 0 : 1;
    }
    if (results.empty()) {
        std::fputs("level solve-check: the level loader has no hand-made level to check\n", stderr);
        return 1;
    }
    std::fprintf(stdout, "%d of %zu levels solved\n", static_cast<int>(results.size()) - failed,
                 results.size());
    return failed == 0 ? 0 : 1;
}

} // namespace

int RunLevel(const std::vector<std::string>& arguments)
{
    if (!arguments.empty() && arguments.front() == "show") {
        return RunShow(arguments);
    }
    if (!arguments.empty() && arguments.front() == "solve-check") {
        return RunSolveCheck(arguments);
    }
    std::fputs(Usage, stderr);
    return 2;
}

} // namespace Tarnwick::Cli
