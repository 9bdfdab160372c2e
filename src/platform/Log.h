#pragma once
#include <functional>
#include <string>
#include <vector>

namespace yr {

// The game's debug log: plain lines and error lines, to stderr and to a log file.
// Tests install a capture to assert on what was said.
class Log {
public:
    enum class Level { Plain, Error };
    struct Line {
        Level level;
        std::string text;
    };
    using Sink = std::function<void(const Line&)>;

    static void Info(const std::string& text);
    static void Error(const std::string& text);

    // Writes every line to this file as well (append); empty path closes it.
    static void OpenFile(const std::string& path);
    static void SetQuiet(bool quiet);  // no stderr echo of plain lines
    // Returns an id for RemoveSink.
    static int AddSink(Sink sink);
    static void RemoveSink(int id);
    static void ClearSinks();
};

// Collects log lines while it lives; used by tests.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    const std::vector<Log::Line>& Lines() const { return lines_; }
    bool Contains(const std::string& text) const;
    int Count(const std::string& text) const;
    bool ContainsError(const std::string& fragment) const;

private:
    std::vector<Log::Line> lines_;
    int sink_ = 0;
};

}  // namespace yr
