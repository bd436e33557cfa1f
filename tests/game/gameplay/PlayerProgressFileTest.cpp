/*
 * Puts a player's folder into different states, reads the progress from it with
 * PlayerProgressFile::Read, and checks both the result and that the folder is unchanged. Each case
 * fills a new folder, and a snapshot from before the read is compared with one from after it. A
 * read that reports a problem must give no values at all, so that IntOr falls back to its default.
 */
#include "support/TemporaryFolder.h"

#include "game/gameplay/PlayerProgressFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>

#ifndef __EMSCRIPTEN__
#include <sys/stat.h>
#endif

namespace Tarnwick::Game {
namespace {

// Every entry under the folder with its bytes (folders and other kinds as a mark), so that two
// snapshots are equal exactly when nothing was created, removed, renamed or written.
std::map<std::string, std::string> Snapshot(const std::filesystem::path& folder)
{
    // Keyed by relative path and sorted, so the order in which the folder is walked does not
    // affect the comparison.
    std::map<std::string, std::string> entries;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        const std::string name = std::filesystem::relative(entry.path(), folder).generic_string();
        // Only regular files are opened; reading a FIFO that no one writes to would block the
        // test.
        entries[name] = entry.is_regular_file() ? Engine::TemporaryFolder::ReadText(entry.path())
                                                : std::string(entry.is_directory() ? "<folder>" : "<other>");
    }
    return entries;
}

// Level 4 differs from the default of 1 used below, so a fallback cannot pass for a successful
// read.
const char* const GoodProgress = R"({"values": {"LEVEL": {"int": 4}, "_MUTED_": {"int": 1}}, "version": 1})";

TEST(PlayerProgressFileTest, ReadingNeverChangesThePlayersFolder)
{
    struct Case {
        const char* name;
        std::function<void(const Engine::TemporaryFolder&)> prepare;
        int level;                // IntOr(values, "LEVEL", 1)
        const char* problem;      // a fragment of the problem, or "" for none
    };
    const Case cases[] = {
        {"a good file beside the running game's temporary file",
         [](const Engine::TemporaryFolder& folder) {
             folder.Write("progress.json", GoodProgress);
             // Holds level 5 and lacks its last brace. The expected 4 without a problem shows that
             // this file has no influence on the result.
             folder.Write("progress.json.tmp", R"({"values": {"LEVEL": {"int": 5}})");
         },
         4, ""},
        {"a damaged file beside a temporary file and an earlier damaged copy",
         [](const Engine::TemporaryFolder& folder) {
             // Cut off after the number: the 4 is still legible, yet the expected level is 1,
             // because nothing is taken from a damaged file.
             folder.Write("progress.json", R"({"values": {"LEVEL": {"int": 4})");
             folder.Write("progress.json.tmp", "{");
             // An earlier copy under this name must survive with its bytes, so the read may not
             // move the damaged file over it.
             folder.Write("progress.json.damaged", "old");
         },
         1, "progress.json: "},
        {"a value of the wrong kind",
         [](const Engine::TemporaryFolder& folder) {
             folder.Write("progress.json", R"({"values": {"LEVEL": {"int": "four"}}, "version": 1})");
         },
         1, "progress.json: "},
        {"no file yet", [](const Engine::TemporaryFolder&) {}, 1, ""},
        {"a folder in the file's place",
         [](const Engine::TemporaryFolder& folder) { std::filesystem::create_directory(folder / "progress.json"); }, 1,
         "not a regular file"},
#ifndef __EMSCRIPTEN__
        {"a FIFO in the file's place, which no one writes to",
         [](const Engine::TemporaryFolder& folder) { ASSERT_EQ(::mkfifo((folder / "progress.json").c_str(), 0600), 0); },
         1, "not a regular file"},
#endif
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const Engine::TemporaryFolder folder;
        test.prepare(folder);
        const std::map<std::string, std::string> before = Snapshot(folder.Path());

        const PlayerProgressFile::Result result = PlayerProgressFile::Read(folder.Path());

        EXPECT_EQ(PlayerProgressFile::IntOr(result.values, "LEVEL", 1), test.level);
        // Searching for an empty fragment succeeds in every text, so the cases without a problem
        // need an exact comparison. A missing file is one of them: it gives the default and no
        // problem.
        if (*test.problem == '\0') {
            EXPECT_EQ(result.problem, "");
        } else {
            EXPECT_NE(result.problem.find(test.problem), std::string::npos) << result.problem;
            EXPECT_TRUE(result.values.empty());
        }
        EXPECT_EQ(Snapshot(folder.Path()), before) << "the folder is exactly as it was";
    }
}

} // namespace
} // namespace Tarnwick::Game
