/*
 * Dispatches the level subcommands on their first word and runs three of them here, handing
 * "solve" to its own command. Each of the three first turns its arguments into checked values,
 * then makes sure the content folder exists, and only then calls the game code inside a try block.
 * Reports go to stdout and complaints to stderr, so the output can be piped. Exit code 2 stands
 * for arguments that do not fit, 1 for content or levels that fail, 0 for success. The whole
 * argument list is passed down, which is why the parsers start at index 1.
 */
#include "LevelCommand.h"

#include "LevelSolveCommand.h"

#include "engine/reflection/ContentError.h"
#include "framework/valuestate/DecimalText.h"
#include "framework/progress/LevelService.h"
#include "game/gameplay/LevelPlay.h"
#include "game/gameplay/LevelSolveCheck.h"
#include "game/gameplay/PlayerProgressFile.h"
#include "game/levelsource/LevelId.h"
#include "game/levelsource/LevelSourceReport.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <system_error>

namespace Tarnwick::Cli {

namespace {

// Printed through %s or fputs and not as a format string, so a percent sign added to this text
// would come out as it stands.
const char* const Usage =
    "usage: tarnwick-cli level show PATH [--content DIR] [--level N]\n"
    "       tarnwick-cli level show --id ID [--content DIR]\n"
    "       tarnwick-cli level solve-check [--content DIR] [--through N]\n"
    "       tarnwick-cli level play [PATH] --moves \"SPOT:TAPS:COLUMN,ROW;...\" [--content DIR]\n"
    "                               [--level N | --id ID | --data-dir DIR]\n"
    "       tarnwick-cli level solve [PATH] [--level N | --id ID] [--content DIR] [--max-states N]\n"
    "  ID: a level's id, as the game shows it: a hand-made level's name (\"Level07\") or\n"
    "  E<N>-<k> (\"E142-3\": endless level N, candidate k); the very level is built again.\n"
    "  show: prints the level the source at PATH (in the content folder) gives, as JSON: the board\n"
    "  (top row first), the goals, the hand as the level starts (\"hand\", by spot, 0 = leftmost)\n"
    "  and the tiles still to deal in dealing order (\"queue\"). Each tile's \"turns\" give, for\n"
    "  0 to 3 taps, every block's (column, row) offset from the tile's anchor and a picture with\n"
    "  the anchor as @. The anchor is the block at the tile's own origin, which it turns about.\n"
    "  play: makes the placements in the gameplay scene (headless) and prints one JSON object per\n"
    "  placement: the board, the match, the moves, the goals, the hand by spot and the queue, and\n"
    "  the outcomes. SPOT is the hand spot (0 = leftmost), TAPS the quarter turns before the drag,\n"
    "  COLUMN,ROW the board cell the tile's anchor lands on (column 0 is a board text row's first\n"
    "  entry, row 0 its bottom row). PATH is a level source in the content folder (default: the\n"
    "  loader's level for the number); the number is --level N, else the one stored in\n"
    "  DIR/progress.json (read only: nothing in DIR is changed), else 1.\n"
    "  solve: searches every line of play of the level and prints one JSON object: whether it\n"
    "  can be won, a winning line in the --moves syntax, the first placements that still win,\n"
    "  the difficulty, the states searched and the time.\n"
    "  solve-check: replays every hand-made level's known solution and proves every level up to\n"
    "  N (default 200) winnable with the solver, replaying each line it finds.\n";

// An empty level means that no --level was given, which is passed on as such and not replaced by
// 1. An empty id likewise means that no --id was given.
struct ShowArguments {
    std::string path;
    std::filesystem::path content = "content";
    std::optional<int> level;
    std::string id;
};

// A level number of 1 or more written in full, or nothing.
std::optional<int> ParseLevel(const std::string& text)
{
    int level = 0;
    // The range test relies on the parse having succeeded: "12" gives 12, while "0" parses but is
    // turned away as below 1.
    if (!Framework::DecimalText::TryParse(text, level) || level < 1) {
        return std::nullopt;
    }
    return level;
}

// The arguments after "show", or nothing (after printing why) when they do not fit the usage.
std::optional<ShowArguments> ParseShow(const std::vector<std::string>& arguments)
{
    ShowArguments parsed;
    bool pathGiven = false;
    // Index 0 holds the word "show". An option that takes a value advances the index itself, so in
    // "show a.json --level 7" the step at index 2 also consumes index 3 and the loop ends.
    for (std::size_t index = 1; index < arguments.size(); ++index) {
        const std::string& argument = arguments[index];
        // The bounds test keeps the read of the next argument inside the list. An option left last
        // without its value fails it, falls through to the final branch and is reported as
        // unexpected.
        if (argument == "--content" && index + 1 < arguments.size()) {
            parsed.content = arguments[++index];
        } else if (argument == "--level" && index + 1 < arguments.size()) {
            parsed.level = ParseLevel(arguments[++index]);
            if (!parsed.level) {
                // The index has already moved on to the value, so the message quotes what was
                // typed after --level and not the option.
                std::fprintf(stderr, "level show: --level needs a level number of 1 or more, not \"%s\"\n%s",
                             arguments[index].c_str(), Usage);
                return std::nullopt;
            }
        } else if (argument == "--id" && index + 1 < arguments.size()) {
            parsed.id = arguments[++index];
        } else if (!argument.empty() && argument.front() != '-' && !pathGiven) {
            parsed.path = argument;
            pathGiven = true;
        } else {
            std::fprintf(stderr, "level show: unexpected argument \"%s\"\n%s", argument.c_str(), Usage);
            return std::nullopt;
        }
    }
    // An id settles both the source and the level number, so a path or number beside it could
    // contradict it.
    if (!parsed.id.empty() && (pathGiven || parsed.level)) {
        std::fprintf(stderr, "level show: give --id alone, without PATH or --level\n%s", Usage);
        return std::nullopt;
    }
    if (!pathGiven && parsed.id.empty()) {
        std::fprintf(stderr, "level show: no level file given\n%s", Usage);
        return std::nullopt;
    }
    return parsed;
}

// Loads one level and prints it as indented JSON. Arguments that do not parse give exit 2; a
// missing content folder or a content fault gives exit 1 with the reason on stderr.
int RunShow(const std::vector<std::string>& arguments)
{
    const std::optional<ShowArguments> parsed = ParseShow(arguments);
    if (!parsed) {
        return 2;
    }
    std::error_code error;
    // The overload with an error code reports trouble by returning false and does not throw, which
    // matters here because the try block has not begun. A path that names a plain file is refused
    // too.
    if (!std::filesystem::is_directory(parsed->content, error)) {
        std::fprintf(stderr, "level show: the content folder \"%s\" does not exist\n", parsed->content.string().c_str());
        return 1;
    }
    try {
        std::string path = parsed->path;
        std::optional<int> level = parsed->level;
        // The lookup fills in the same two values that PATH and --level would have given, so one
        // call below serves both ways of naming a level.
        if (!parsed->id.empty()) {
            const Game::LevelId::Found found = Game::LevelId::Find(parsed->content, parsed->id);
            path = found.source;
            level = found.level;
        }
        const nlohmann::ordered_json report = Game::LevelSourceReport::Show(parsed->content, path, level);
        // With the replace handler, bytes that are not valid UTF-8 print as the replacement
        // character; the library's default handler would throw, and the catch clauses below do not
        // name that exception type.
        std::fprintf(stdout, "%s\n", report.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace).c_str());
    } catch (const Engine::ContentError& fault) {
        std::fprintf(stderr, "level show: %s\n", fault.what());
        return 1;
    }
    catch (const std::invalid_argument& fault) {
        std::fprintf(stderr, "level show: %s\n", fault.what());
        return 1;
    }
    return 0;
}

// `level solve-check [--content DIR]`: replays every hand-made level's known solution.
int RunSolveCheck(const std::vector<std::string>& arguments)
{
    std::filesystem::path content = "content";
    int through = Game::LevelSolveCheck::DefaultLastLevel;
    for (std::size_t index = 1; index < arguments.size(); ++index) {
        if (arguments[index] == "--content" && index + 1 < arguments.size()) {
            content = arguments[++index];
        } else if (arguments[index] == "--through" && index + 1 < arguments.size()) {
            const std::optional<int> level = ParseLevel(arguments[++index]);
            // The empty case is tested first, so the number is read only when there is one. Both 1
            // and 100000 are accepted.
            if (!level || *level > 100000) {
                std::fprintf(stderr, "level solve-check: --through needs a level number from 1 to 100000, not \"%s\"\n%s",
                             arguments[index].c_str(), Usage);
                return 2;
            }
            through = *level;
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
    // Declared outside the try block because the counting and printing below need the results
    // after the run has ended.
    std::vector<Game::LevelSolveResult> results;
    try {
        results = Game::LevelSolveCheck(content, through).Run();
    } catch (const Engine::ContentError& fault) {
        std::fprintf(stderr, "level solve-check: %s\n", fault.what());
        return 1;
    }
    int failed = 0;
    for (const Game::LevelSolveResult& result : results) {
        std::fprintf(stdout, "%s\n", result.Text().c_str());
        failed += result.solved ? 0 : 1;
    }
    // With no results the failure count is 0, which would otherwise pass for success; an empty run
    // is therefore a failure of its own.
    if (results.empty()) {
        std::fputs("level solve-check: the level loader has no hand-made level to check\n", stderr);
        return 1;
    }
    // The size is cast before the subtraction so that the result is a signed int, as %d requires.
    // With 200 results and 3 failures it prints "197 of 200 levels solved".
    std::fprintf(stdout, "%d of %zu levels solved\n", static_cast<int>(results.size()) - failed,
                 results.size());
    return failed == 0 ? 0 : 1;
}

// The optional members tell "not given" from "given but empty": an empty --moves text counts as
// given and goes on to the placement parser, whereas an empty path or id counts as absent.
struct PlayArguments {
    std::string path;
    std::filesystem::path content = "content";
    std::optional<int> level;
    std::string id;
    std::optional<std::filesystem::path> dataDir;
    std::optional<std::string> moves;
};

// Gathers the arguments after "play" in whatever order they come and checks the combinations only
// once the loop is done. Returns nothing after printing the reason, which the caller turns into
// exit 2.
std::optional<PlayArguments> ParsePlay(const std::vector<std::string>& arguments)
{
    PlayArguments parsed;
    for (std::size_t index = 1; index < arguments.size(); ++index) {
        const std::string& argument = arguments[index];
        const bool hasValue = index + 1 < arguments.size();
        if (argument == "--content" && hasValue) {
            parsed.content = arguments[++index];
        } else if (argument == "--moves" && hasValue) {
            parsed.moves = arguments[++index];
        } else if (argument == "--data-dir" && hasValue) {
            parsed.dataDir = arguments[++index];
        } else if (argument == "--level" && hasValue) {
            parsed.level = ParseLevel(arguments[++index]);
            if (!parsed.level) {
                std::fprintf(stderr, "level play: --level needs a level number of 1 or more, not \"%s\"\n%s",
                             arguments[index].c_str(), Usage);
                return std::nullopt;
            }
        } else if (argument == "--id" && hasValue) {
            parsed.id = arguments[++index];
        } else if (!argument.empty() && argument.front() != '-' && parsed.path.empty()) {
            parsed.path = argument;
        } else {
            std::fprintf(stderr, "level play: unexpected argument \"%s\"\n%s", argument.c_str(), Usage);
            return std::nullopt;
        }
    }
    if (!parsed.moves) {
        std::fprintf(stderr, "level play: no --moves given\n%s", Usage);
        return std::nullopt;
    }
    // Each way of choosing the level number adds 1, and a sum above 1 is a conflict: --level 5
    // with --id Level07 gives 1 + 0 + 1 = 2 and is refused. A sum of 0 is fine and leads to level
    // 1.
    if ((parsed.level ? 1 : 0) + (parsed.dataDir ? 1 : 0) + (parsed.id.empty() ? 0 : 1) > 1) {
        std::fprintf(stderr, "level play: give one of --level, --id and --data-dir\n%s", Usage);
        return std::nullopt;
    }
    return parsed;
}

// The level number to play: the one asked for, the one the player's progress file stores, or 1.
int LevelToPlay(const PlayArguments& parsed)
{
    // The parser lets through at most one of the three choices, so the order of these tests
    // settles no conflict. This function is called inside RunPlay's try block, where content
    // errors and invalid arguments from the id lookup end in exit 1.
    if (parsed.level) {
        return *parsed.level;
    }
    if (!parsed.id.empty()) {
        return Game::LevelId::Find(parsed.content, parsed.id).level;
    }
    if (parsed.dataDir) {
        // Read only: a damaged file is reported and left where it is, like everything else there.
        const Game::PlayerProgressFile::Result progress = Game::PlayerProgressFile::Read(*parsed.dataDir);
        if (!progress.problem.empty()) {
            std::fprintf(stderr, "level play: %s; playing level 1 (the folder is left as it is)\n",
                         progress.problem.c_str());
        }
        // The fallback of 1 covers a value that cannot be had from the file, and the maximum
        // covers one that is stored but too low: a stored -3 plays level 1.
        return std::max(1, Game::PlayerProgressFile::IntOr(progress.values, Framework::LevelService::Key, 1));
    }
    return 1;
}

// `level play [PATH] --moves ...`: one line of play through the real scene, reported per placement.
int RunPlay(const std::vector<std::string>& arguments)
{
    const std::optional<PlayArguments> parsed = ParsePlay(arguments);
    if (!parsed) {
        return 2;
    }
    // The moves are parsed in a try block of their own, ahead of any content work, because an
    // invalid argument here is a usage error with exit 2. The same exception type from the later
    // block means exit 1.
    std::vector<Game::LevelSolutionPlacement> placements;
    try {
        placements = Game::LevelSolutionPlacement::ParseList(*parsed->moves);
    } catch (const std::invalid_argument& fault) {
        std::fprintf(stderr, "level play: --moves: %s\n", fault.what());
        return 2;
    }
    std::error_code error;
    if (!std::filesystem::is_directory(parsed->content, error)) {
        std::fprintf(stderr, "level play: the content folder \"%s\" does not exist\n", parsed->content.string().c_str());
        return 1;
    }
    try {
        Game::LevelPlay play(parsed->content, LevelToPlay(*parsed), parsed->path);
        // Start reports failure through its text: an empty string means the scene is ready, and no
        // placement is made before that is known.
        if (const std::string fault = play.Start(); !fault.empty()) {
            std::fprintf(stderr, "level play: %s\n", fault.c_str());
            return 1;
        }
        // Placements run in the order given on one LevelPlay object. Each report is printed before
        // the next placement starts, so when a later one throws, the earlier lines are already out
        // and the exit code is still 1.
        for (const Game::LevelSolutionPlacement& placement : placements) {
            const Game::PlacementReport report = play.Place(placement);
            // An indent of -1 selects the compact form, which keeps each report on a single line
            // for tools that read line by line.
            std::fprintf(stdout, "%s\n",
                         report.ToJson().dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace).c_str());
        }
    } catch (const Engine::ContentError& fault) {
        std::fprintf(stderr, "level play: %s\n", fault.what());
        return 1;
    }
    catch (const std::invalid_argument& fault) {
        std::fprintf(stderr, "level play: %s\n", fault.what());
        return 1;
    }
    return 0;
}

} // namespace

// Compares the first argument exactly, case included. An empty list or an unknown word prints the
// usage and returns 2; the emptiness test must come first, since front() on an empty vector is
// undefined.
int RunLevel(const std::vector<std::string>& arguments)
{
    if (!arguments.empty() && arguments.front() == "show") {
        return RunShow(arguments);
    }
    if (!arguments.empty() && arguments.front() == "solve-check") {
        return RunSolveCheck(arguments);
    }
    if (!arguments.empty() && arguments.front() == "play") {
        return RunPlay(arguments);
    }
    if (!arguments.empty() && arguments.front() == "solve") {
        return RunLevelSolve(arguments);
    }
    std::fputs(Usage, stderr);
    return 2;
}

} // namespace Tarnwick::Cli
