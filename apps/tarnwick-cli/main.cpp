// tarnwick-cli: the headless command-line tool over the game's content.
#include "BakeCommand.h"
#include "GenerateEventsCommand.h"
#include "HashCommand.h"
#include "LevelCommand.h"
#include "ReplayCommand.h"

#include "framework/events/EventGenerators.h"
#include "game/GameTypes.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {
// Goes to stderr, so a wrong call adds nothing to stdout. Both callers in main return 2 right
// after it.
void PrintUsage()
{
    std::fputs("usage: tarnwick-cli <command> [arguments]\n"
               "commands:\n"
               "  bake [--check] [content-folder]   run content hooks, write back (or list) stale files;\n"
               "                                    --check also fails on broken content, naming file and field\n"
               "  generate-events [content-folder]  write the generic event headers of the content\n"
               "  hash TEXT                         print the signed 32-bit hash of TEXT\n"
               "  level show PATH [--content DIR] [--level N]\n"
               "                                    print the level the source at PATH (relative to DIR)\n"
               "                                    gives, as JSON: board, goals, the hand by spot (0 =\n"
               "                                    leftmost), the queue in dealing order, each tile's anchor\n"
               "  level play [PATH] --moves \"SPOT:TAPS:COLUMN,ROW;...\" [--content DIR] [--level N | --data-dir DIR]\n"
               "                                    make placements in the gameplay scene (headless), one\n"
               "                                    JSON report per placement (`tarnwick-cli level` explains)\n"
               "  level solve [PATH] [--level N] [--content DIR] [--max-states N]\n"
               "                                    search every line of play: winnable or not, a winning\n"
               "                                    line, first placements that win, difficulty (JSON)\n"
               "  level solve-check [--content DIR] [--through N]\n"
               "                                    replay every hand-made level's known solution and\n"
               "                                    prove levels 1 to N (200) with the solver\n"
               "  replay FILE.json [--scene NAME] [--content DIR] [--data-dir DIR] [--out DIR]\n"
               "                                    play a `tarnwick --record` recording headless from its\n"
               "                                    stored values and seed; print the level stored at the\n"
               "                                    end and the analytics event log\n"
               "--data-dir DIR names a player's data folder; the tools only read it.\n",
               stderr);
}
} // namespace

// The exit code is 2 when the command is missing or unknown, 1 when a command throws a
// std::exception, and otherwise whatever the command's Run function returns.
int main(int argc, char** argv)
{
    // Has to come before argv is read: with argc 1 there is no command name, and the range from
    // argv + 2 to argv + argc would run backwards.
    if (argc < 2) {
        PrintUsage();
        return 2;
    }
    // Both registrations come before the dispatch, so each command starts with the game's types
    // and the event generators in place, whichever one is chosen.
    Tarnwick::Game::RegisterGameTypes();
    Tarnwick::Framework::RegisterEventGenerators();
    const std::string command = argv[1];
    // The program name and the command are left out. `tarnwick-cli level show A` has argc 4 and
    // passes on "show" and "A"; `tarnwick-cli bake` has argc 2 and passes on an empty list.
    const std::vector<std::string> arguments(argv + 2, argv + argc);
    // Each matching branch returns from inside the try, so control gets past the catch only when
    // no name matched. A new command needs a branch here and an entry in the usage text.
    try {
        if (command == "bake") {
            return Tarnwick::Cli::RunBake(arguments);
        }
        if (command == "generate-events") {
            return Tarnwick::Cli::RunGenerateEvents(arguments);
        }
        if (command == "hash") {
            return Tarnwick::Cli::RunHash(arguments);
        }
        if (command == "level") {
            return Tarnwick::Cli::RunLevel(arguments);
        }
        if (command == "replay") {
            return Tarnwick::Cli::RunReplay(arguments);
        }
    } catch (const std::exception& error) {
        // The command's name leads the message, because the exception's text alone need not say
        // which command failed.
        std::fprintf(stderr, "tarnwick-cli %s: %s\n", command.c_str(), error.what());
        return 1;
    }
    std::fprintf(stderr, "tarnwick-cli: unknown command \"%s\"\n", command.c_str());
    PrintUsage();
    return 2;
}
