#pragma once

#include "engine/analytics/IAnalyticsEventLog.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

namespace Tarnwick::Engine {

// An event log in a text file, one line per report, that only ever grows: earlier runs' lines
// stay and each run appends after them.
//
// The file (and its folder) is created at the first Append. Each line is written with its line
// break in one write and flushed at once, so a crash loses at most the line being written; when
// the file does not end with a line break (a line cut short by a crash), the next line starts on
// a line of its own. A line that holds a line break is refused, since it would read as two
// reports. A file that cannot be opened or written is reported through Append's result and
// LastError(), and the next Append tries again. Main thread only.
class FileAnalyticsEventLog final : public IAnalyticsEventLog {
public:
    explicit FileAnalyticsEventLog(std::filesystem::path path);
    ~FileAnalyticsEventLog() override;
    FileAnalyticsEventLog(const FileAnalyticsEventLog&) = delete;
    FileAnalyticsEventLog& operator=(const FileAnalyticsEventLog&) = delete;

    bool Append(std::string_view line) override;
    std::string_view LastError() const override { return _lastError; }

    const std::filesystem::path& Path() const { return _path; }

private:
    bool Open();
    void Close();
    bool Fail(const std::string& what);

    std::filesystem::path _path;
    std::FILE* _file = nullptr;
    std::string _lastError;
    std::string _buffer;
};

} // namespace Tarnwick::Engine
