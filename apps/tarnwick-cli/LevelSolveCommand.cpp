/*
 * Searches a level for a winning line and prints the report as one line of JSON. The arguments
 * become a set of options with usable defaults, an id is resolved to its level number, and the
 * solver gets the content folder, source path, number and search bound. The exit code carries the
 * verdict, so a script can test it without reading the JSON. Every failure after the argument
 * parsing shares code 1 with an unwinnable level, and only stderr tells them apart.
 */
#include "LevelSolveCommand.h"

#include "engine/reflection/ContentError.h"
#include "framework/valuestate/DecimalText.h"
#include "game/levelsource/LevelId.h"
#include "game/solver/LevelSolveReport.h"

#include <cstdio>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <system_error>

namespace Tarnwick::Cli {

namespace {

const char* const SolveUsage =
    "usage: tarnwick-cli level solve [PATH] [--level N | --id ID] [--content DIR] [--max-states N]\n"
    "  PATH: a level source in the content folder (default: the level loader's source for N);\n"
    "  N: the level number the source is built for (default 1); ID: a level id (\"Level07\",\n"
    "  \"E142-3\"), for the level it names; --max-states bounds the search (default 1000000\n"
    "  distinct states).\n";

// A whole number from `least` to `most` written in full, or nothing.
std::optional<long long> ParseNumber(const std::string& text, long long least, long long most)
{
    // Parsed as a long long so that one helper serves both the level number and the state bound.
    // Both limits are inclusive.
    long long value = 0;
    if (!Framework::DecimalText::TryParse(text, value) || value < least || value > most) {
        return std::nullopt;
    }
    return value;
}

// A default-made value is already a complete request: level 1, no named source and the solver's
// own default options. The parser overwrites only what the arguments mention.
struct SolveArguments {
    std::filesystem::path content = "content";
    std::string path;
    int level = 1;
    std::string id;
    Game::LevelSolver::Options options;
};

std::optional<SolveArguments> ParseSolve(const std::vector<std::string>& arguments)
{
    SolveArguments parsed;
    for (std::size_t index = 1; index < arguments.size(); ++index) {
        const std::string& argument = arguments[index];
        const bool hasValue = index + 1 < arguments.size();
        if (argument == "--content" && hasValue) {
            parsed.content = arguments[++index];
        } else if (argument == "--level" && hasValue) {
            const std::optional<long long> level = ParseNumber(arguments[++index], 1, 1'000'000);
            if (!level) {
                std::fprintf(stderr, "level solve: --level needs a level number from 1 to 1000000, not \"%s\"\n%s",
                             arguments[index].c_str(), SolveUsage);
                return std::nullopt;
            }
            // The range check above caps the number at 1000000, so narrowing it to int loses
            // nothing. Raising that cap beyond the int range would break this.
            parsed.level = static_cast<int>(*level);
        } else if (argument == "--id" && hasValue) {
            parsed.id = arguments[++index];
        } else if (argument == "--max-states" && hasValue) {
            const std::optional<long long> states = ParseNumber(arguments[++index], 1, 100'000'000);
            if (!states) {
                std::fprintf(stderr, "level solve: --max-states needs a number from 1 to 100000000, not \"%s\"\n%s",
                             arguments[index].c_str(), SolveUsage);
                return std::nullopt;
            }
            parsed.options.maxStates = *states;
        } else if (parsed.path.empty() && !argument.empty() && argument[0] != '-') {
            parsed.path = argument;
        } else {
            std::fprintf(stderr, "level solve: unexpected argument \"%s\"\n%s", argument.c_str(), SolveUsage);
            return std::nullopt;
        }
    }
    return parsed;
}

} // namespace

int RunLevelSolve(const std::vector<std::string>& arguments)
{
    const std::optional<SolveArguments> parsed = ParseSolve(arguments);
    if (!parsed) {
        return 2;
    }
    std::error_code error;
    if (!std::filesystem::is_directory(parsed->content, error)) {
        std::fprintf(stderr, "level solve: the content folder \"%s\" does not exist\n", parsed->content.string().c_str());
        return 1;
    }
    try {
        // An id takes precedence over --level here: with both given, the number from --level is
        // not used. The lookup sits inside the try block so that an exception for an unknown id is
        // printed and ends in exit 1.
        const int level = parsed->id.empty() ? parsed->level : Game::LevelId::Find(parsed->content, parsed->id).level;
        const nlohmann::ordered_json report =
            Game::LevelSolveReport::Solve(parsed->content, parsed->path, level, parsed->options);
        std::fprintf(stdout, "%s\n", report.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace).c_str());
        // Comparing with true makes anything but a JSON true, such as false or null, exit 1. The
        // report is const, so this lookup cannot add the key and relies on the report holding it.
        return report["winnable"] == true ? 0 : 1;
    } catch (const Engine::ContentError& fault) {
        std::fprintf(stderr, "level solve: %s\n", fault.what());
    } catch (const std::exception& fault) {
        std::fprintf(stderr, "level solve: %s\n", fault.what());
    }
    return 1;
}

} // namespace Tarnwick::Cli
