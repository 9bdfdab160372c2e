#pragma once
#include <functional>
#include <string>
#include <vector>

namespace yr {

// The game's log: debug chatter, lines that tell the player's log something, and errors. The
// log file keeps each line with its time and level (debug lines only when asked for); the
// terminal shows errors, or everything when verbose. Tests install a capture to assert on what
// was said, at every level.
class Log {
  public:
    enum class Level { Debug, Info, Error };
    struct Line {
        Level level;
        std::string text;
    };
    using Sink = std::function<void(const Line&)>;

    // What only a developer needs: which instance was found, what an advert network said.
    static void Debug(const std::string& text);
    static void Info(const std::string& text);
    static void Error(const std::string& text);

    // Writes the lines to this file as well (append); empty path closes it.
    static void OpenFile(const std::string& path);
    static void SetQuiet(bool quiet);  // no terminal echo of debug and info lines
    static void KeepDebug(bool keep);  // debug lines in the file too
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
