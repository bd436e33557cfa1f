/*
 * Tests the line log on real files in a temporary folder, by appending through it and reading the
 * file's text back. The cases are lines kept across log objects, a torn last line, text with line
 * breaks and paths that cannot be written. A refused append returns false and leaves its reason in
 * LastError, which the next successful append empties.
 */
#include "engine/analytics/FileAnalyticsEventLog.h"

#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#ifndef __EMSCRIPTEN__
#include <sys/stat.h>
#endif

namespace Tarnwick::Engine {
namespace {

TEST(FileAnalyticsEventLogTest, AppendsLinesAcrossRunsCreatingItsFolder)
{
    TemporaryFolder folder;
    const std::filesystem::path path = folder / "data/tarnwick/analytics.jsonl";
    {
        FileAnalyticsEventLog log(path);
        // Constructing the log touches nothing on disk; the first append makes both folders and
        // the file.
        EXPECT_FALSE(std::filesystem::exists(path));
        EXPECT_TRUE(log.Append(R"({"report":"levelStarted","level":1})"));
        // Each line is on disk as soon as it is appended.
        EXPECT_EQ(TemporaryFolder::ReadText(path), "{\"report\":\"levelStarted\",\"level\":1}\n");
        EXPECT_TRUE(log.Append("second"));
    }
    // A second log on the same path stands for the next run and must add to the file, not truncate
    // it.
    FileAnalyticsEventLog next(path);
    EXPECT_TRUE(next.Append("third"));

    EXPECT_EQ(TemporaryFolder::ReadText(path), "{\"report\":\"levelStarted\",\"level\":1}\nsecond\nthird\n");
    EXPECT_TRUE(next.LastError().empty());
}

TEST(FileAnalyticsEventLogTest, ALineCutShortByACrashIsNotJoinedToTheNext)
{
    TemporaryFolder folder;
    // The text ends without a newline, so the log has to end the torn line before it writes
    // "next".
    folder.Write("analytics.jsonl", "{\"report\":\"levelStarted\"}\n{\"report\":\"lev");
    FileAnalyticsEventLog log(folder / "analytics.jsonl");

    EXPECT_TRUE(log.Append("next"));
    EXPECT_TRUE(log.Append("after"));

    EXPECT_EQ(folder.Read("analytics.jsonl"), "{\"report\":\"levelStarted\"}\n{\"report\":\"lev\nnext\nafter\n");
}

TEST(FileAnalyticsEventLogTest, RefusesALineThatWouldReadAsTwo)
{
    TemporaryFolder folder;
    FileAnalyticsEventLog log(folder / "analytics.jsonl");

    EXPECT_FALSE(log.Append("one\ntwo"));
    EXPECT_FALSE(log.Append("one\rtwo"));
    EXPECT_NE(log.LastError().find("line break"), std::string::npos);
    EXPECT_TRUE(log.Append("fine"));
    EXPECT_EQ(folder.Read("analytics.jsonl"), "fine\n");
}

TEST(FileAnalyticsEventLogTest, AFileItCannotOpenIsReportedAndTriedAgain)
{
    TemporaryFolder folder;
    // A folder stands where the file should be.
    std::filesystem::create_directories(folder / "analytics.jsonl");
    FileAnalyticsEventLog log(folder / "analytics.jsonl");

    EXPECT_FALSE(log.Append("lost"));
    EXPECT_NE(log.LastError().find("analytics.jsonl"), std::string::npos) << log.LastError();

    // The same log object must recover once the path is free, without being made anew.
    std::filesystem::remove(folder / "analytics.jsonl");
    EXPECT_TRUE(log.Append("kept"));
    EXPECT_TRUE(log.LastError().empty());
    EXPECT_EQ(folder.Read("analytics.jsonl"), "kept\n");
}

#ifndef __EMSCRIPTEN__
TEST(FileAnalyticsEventLogTest, AFifoInItsPlaceIsRefusedWithoutBlocking)
{
    TemporaryFolder folder;
    // Opening a FIFO for writing normally waits for a reader, and there is none here, so a plain
    // open would hang the test.
    ASSERT_EQ(::mkfifo((folder / "analytics.jsonl").c_str(), 0600), 0);
    FileAnalyticsEventLog log(folder / "analytics.jsonl");
    EXPECT_FALSE(log.Append("lost"));
    EXPECT_NE(log.LastError().find("is not a regular file"), std::string::npos) << log.LastError();
}
#endif

} // namespace
} // namespace Tarnwick::Engine
