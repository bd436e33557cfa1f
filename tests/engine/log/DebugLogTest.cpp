/*
 * Checks where log entries go: to the output file as prefixed lines, or into the captures that are
 * alive. A helper points the log at a temporary file and hands back what was printed. A living
 * capture keeps entries from being printed, so tests that read printed lines write them while no
 * capture exists. Captures may nest, or end in another order than they began.
 */
#include "engine/log/DebugLog.h"

#include "engine/log/LogCapture.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Tarnwick::Engine {
namespace {

// Redirects the log's printed lines into a temporary file while alive.
class PrintedLines {
public:
    // SetOutput returns the file used until now, which the destructor needs to put back.
    PrintedLines() : _file(std::tmpfile()) { _previous = DebugLog::SetOutput(_file); }
    ~PrintedLines()
    {
        // The log has to let go of the file before it is closed, or a later entry would be written
        // to a closed stream.
        DebugLog::SetOutput(_previous);
        std::fclose(_file);
    }
    // A copy would close the same file a second time.
    PrintedLines(const PrintedLines&) = delete;
    PrintedLines& operator=(const PrintedLines&) = delete;

    // Everything printed since the last call.
    std::string Take()
    {
        // The stream was last written to; C asks for a flush or a reposition before it is read.
        std::fflush(_file);
        std::rewind(_file);
        std::string text;
        // Reads byte by byte because the text may hold zero bytes, at which a C string would end.
        for (int c = std::fgetc(_file); c != EOF; c = std::fgetc(_file)) {
            text.push_back(static_cast<char>(c));
        }
        std::fclose(_file);
        // A fresh file makes the next call start empty. The log still points at the closed one
        // until SetOutput, so nothing may be logged in between.
        _file = std::tmpfile();
        DebugLog::SetOutput(_file);
        return text;
    }

private:
    std::FILE* _file;
    std::FILE* _previous = nullptr;
};

TEST(DebugLogTest, EachCallRecordsItsLevel)
{
    LogCapture capture;
    DebugLog::Log("plain");
    DebugLog::LogWarning("careful");
    DebugLog::LogError("broken");
    DebugLog::Write(LogLevel::Warning, "direct");
    // The extra parentheses keep the macro from splitting its arguments at the commas inside the
    // braces.
    EXPECT_EQ(capture.Entries(), (std::vector<LogEntry>{{LogLevel::Info, "plain"},
                                                        {LogLevel::Warning, "careful"},
                                                        {LogLevel::Error, "broken"},
                                                        {LogLevel::Warning, "direct"}}));
}

struct PrintCase {
    LogLevel level;
    std::string_view text;
    std::string_view printed;
};

TEST(DebugLogTest, PrintsOneLinePerEntryWithTheLevelPrefix)
{
    using namespace std::string_view_literals;
    // The text is data, not a format, so "%s" is printed as it stands. The sv suffix keeps the
    // part after the zero byte, which a plain literal would lose here. The last view covers 3
    // characters of a longer literal, so printing up to its terminator would give "cut here".
    const PrintCase cases[] = {
        {LogLevel::Info, "hello", "[Info] hello\n"},
        {LogLevel::Warning, "careful", "[Warning] careful\n"},
        {LogLevel::Error, "broken: level.json", "[Error] broken: level.json\n"},
        {LogLevel::Info, "", "[Info] \n"},
        {LogLevel::Info, "100% %s done", "[Info] 100% %s done\n"},
        {LogLevel::Error, "before\0after"sv, "[Error] before\0after\n"sv},
        {LogLevel::Info, std::string_view("cut here", 3), "[Info] cut\n"},
    };
    PrintedLines printed;
    for (const PrintCase& c : cases) {
        DebugLog::Write(c.level, c.text);
        EXPECT_EQ(printed.Take(), c.printed);
    }
}

TEST(DebugLogTest, CaptureRecordsInsteadOfPrinting)
{
    PrintedLines printed;
    {
        LogCapture capture;
        DebugLog::LogError("hidden");
        EXPECT_EQ(capture.CountOf(LogLevel::Error), 1u);
    }
    // Read after the capture has ended, so this also shows that the entry wasn't merely held back.
    EXPECT_EQ(printed.Take(), "");
    DebugLog::LogError("shown");
    EXPECT_EQ(printed.Take(), "[Error] shown\n");
}

TEST(DebugLogTest, NestedCapturesEachRecordWhatIsWrittenWhileTheyLive)
{
    LogCapture outer;
    DebugLog::Log("before");
    {
        LogCapture inner;
        DebugLog::Log("during");
        EXPECT_EQ(inner.Entries(), (std::vector<LogEntry>{{LogLevel::Info, "during"}}));
    }
    DebugLog::Log("after");
    // The outer capture also records "during": an inner one doesn't take entries away from it.
    EXPECT_EQ(outer.Entries(), (std::vector<LogEntry>{{LogLevel::Info, "before"},
                                                      {LogLevel::Info, "during"},
                                                      {LogLevel::Info, "after"}}));
}

TEST(DebugLogTest, CapturesEndingOutOfOrderUnlinkCleanly)
{
    // Held by pointers because scopes could only end them in reverse order.
    auto first = std::make_unique<LogCapture>();
    auto second = std::make_unique<LogCapture>();
    first.reset();
    DebugLog::Log("only second");
    EXPECT_EQ(second->Entries().size(), 1u);
    second.reset();

    // With both captures gone, printing has to work again; a capture left linked would keep the
    // line from the file.
    PrintedLines printed;
    DebugLog::Log("printed");
    EXPECT_EQ(printed.Take(), "[Info] printed\n");
}

TEST(DebugLogTest, ContainsMatchesFragmentAndLevelAndClearForgets)
{
    LogCapture capture;
    DebugLog::LogWarning("nothing was recorded");
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "nothing was"));
    // An empty fragment matches an entry of the level whatever its text, but after Clear there is
    // no entry left to match.
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, ""));
    EXPECT_FALSE(capture.Contains(LogLevel::Error, "nothing was"));
    EXPECT_FALSE(capture.Contains(LogLevel::Warning, "missing"));
    capture.Clear();
    EXPECT_TRUE(capture.Entries().empty());
    EXPECT_FALSE(capture.Contains(LogLevel::Warning, ""));
}

} // namespace
} // namespace Tarnwick::Engine
