#include "engine/analytics/FileAnalyticsEventLog.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <system_error>
#include <utility>

namespace Tarnwick::Engine {

namespace {
// True when the file exists, is not empty and its last byte is not a line break.
bool EndsInsideALine(const std::filesystem::path& path)
{
    // Opening at the end makes tellg give the file's size; a missing or empty file has no line to
    // finish.
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    if (!file || file.tellg() <= 0) {
        return false;
    }
    file.seekg(-1, std::ios::end);
    char last = '\n';
    file.get(last);
    return last != '\n';
}
} // namespace

FileAnalyticsEventLog::FileAnalyticsEventLog(std::filesystem::path path) : _path(std::move(path)) {}

FileAnalyticsEventLog::~FileAnalyticsEventLog()
{
    Close();
}

// Returns false so that callers can record the reason and fail in one statement.
bool FileAnalyticsEventLog::Fail(const std::string& what)
{
    _lastError = what;
    return false;
}

bool FileAnalyticsEventLog::Open()
{
    if (_path.has_parent_path()) {
        std::error_code error;
        std::filesystem::create_directories(_path.parent_path(), error);
        if (error) {
            return Fail("cannot create the folder of the event log " + _path.string() + ": " + error.message());
        }
    }
    // Opening a FIFO or a device would block or write elsewhere: only a regular file is appended to.
    std::error_code statusError;
    const std::filesystem::file_status status = std::filesystem::status(_path, statusError);
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
        return Fail("the event log " + _path.string() + " is not a regular file");
    }
    const bool startNewLine = EndsInsideALine(_path);
    _file = std::fopen(_path.string().c_str(), "ab");
    if (_file == nullptr) {
        return Fail("cannot open the event log " + _path.string() + " to append to it: " + std::strerror(errno));
    }
    if (startNewLine && (std::fputc('\n', _file) == EOF || std::fflush(_file) != 0)) {
        Close();
        return Fail("cannot write to the event log " + _path.string());
    }
    return true;
}

void FileAnalyticsEventLog::Close()
{
    if (_file != nullptr) {
        std::fclose(_file);
        _file = nullptr;
    }
}

bool FileAnalyticsEventLog::Append(std::string_view line)
{
    // Checked before opening, so a refused line neither creates the file nor disturbs an open one.
    if (line.find_first_of("\r\n") != std::string_view::npos) {
        return Fail("an event log line may not hold a line break");
    }
    if (_file == nullptr && !Open()) {
        return false;
    }
    // Line and break are joined in a member buffer so they go out in one write, and its storage is
    // reused from line to line.
    _buffer.assign(line);
    _buffer.push_back('\n');
    if (std::fwrite(_buffer.data(), 1, _buffer.size(), _file) != _buffer.size() || std::fflush(_file) != 0) {
        // The file may now end inside this line; reopening starts the next one on a line of its own.
        Close();
        return Fail("cannot write to the event log " + _path.string() + ": " + std::strerror(errno));
    }
    _lastError.clear();
    return true;
}

} // namespace Tarnwick::Engine
