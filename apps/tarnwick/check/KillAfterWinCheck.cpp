// kill-after-win-check GAME SCRIPT FOLDER RUNS: plays level 1 to its win in the real game (GAME,
// with the touches of SCRIPT, on whatever video driver SDL_VIDEODRIVER names), kills the game with
// SIGKILL the moment its analytics log reports the win, and fails unless the next start would
// find level 2 stored. Repeats RUNS times, each on a fresh data folder inside FOLDER, killing a
// little later after the report each time (at once, then after 1 ms, 2 ms ...).
#include "engine/storage/FileKeyValueStore.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/types.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

// The longest a run may take to report its win (the script wins in about five seconds).
constexpr std::chrono::seconds kPatience{180};

pid_t StartGame(const std::string& game, const std::string& script, const std::filesystem::path& data)
{
    const pid_t child = ::fork();
    if (child == 0) {
        const std::string folder = data.string();
        // Enough frames for the win and a little more; the kill comes long before the last.
        ::execl(game.c_str(), game.c_str(), "--scene", "Gameplay", "--script", script.c_str(), "--data-dir", folder.c_str(), "--frames", "1200",
                "--size", "540x960", static_cast<char*>(nullptr));
        std::perror("kill-after-win-check: starting the game failed");
        ::_exit(127);
    }
    return child;
}

// True once the analytics log holds the report that level 1 was completed.
bool WinReported(const std::filesystem::path& log)
{
    std::ifstream file(log);
    std::string line;
    while (std::getline(file, line)) {
        if (line.find("\"levelFinished\"") != std::string::npos && line.find("\"completed\":true") != std::string::npos) {
            return true;
        }
    }
    return false;
}

// Waits for the win's report; false (the game is then killed anyway) when the game ended or the
// wait ran out first.
bool AwaitWin(pid_t game, const std::filesystem::path& log)
{
    const Clock::time_point deadline = Clock::now() + kPatience;
    while (Clock::now() < deadline) {
        if (WinReported(log)) {
            return true;
        }
        int status = 0;
        if (::waitpid(game, &status, WNOHANG) == game) {
            std::fprintf(stderr, "kill-after-win-check: the game ended (status %d) before reporting the win\n", status);
            return false;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    std::fputs("kill-after-win-check: no win was reported in time\n", stderr);
    return false;
}

bool Run(const std::string& game, const std::string& script, const std::filesystem::path& data, int delayMilliseconds)
{
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data);
    const pid_t child = StartGame(game, script, data);
    if (child < 0) {
        std::perror("kill-after-win-check: fork failed");
        return false;
    }
    const bool won = AwaitWin(child, data / "analytics.jsonl");
    std::this_thread::sleep_for(std::chrono::milliseconds(delayMilliseconds));
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    if (!won) {
        return false;
    }
    // What the next start finds, an interrupted save finished or discarded as it would be.
    const Tarnwick::Engine::FileKeyValueStore stored(data / "progress.json");
    const int level = stored.GetInt("LEVEL", 0);
    std::printf("killed %d ms after the win was reported: stored level %d%s%s\n", delayMilliseconds, level,
                stored.LastLoadNote().empty() ? "" : "; ", stored.LastLoadNote().c_str());
    if (level != 2) {
        std::fprintf(stderr, "kill-after-win-check: the won level was lost (%s)\n",
                     stored.LastLoadError().empty() ? "no load error" : stored.LastLoadError().c_str());
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 5) {
        std::fputs("usage: kill-after-win-check GAME SCRIPT FOLDER RUNS\n", stderr);
        return 2;
    }
    const int runs = std::atoi(argv[4]);
    bool passed = runs > 0;
    for (int run = 0; run < runs; ++run) {
        passed = Run(argv[1], argv[2], std::filesystem::path(argv[3]) / ("run-" + std::to_string(run + 1)), run) && passed;
    }
    return passed ? 0 : 1;
}
