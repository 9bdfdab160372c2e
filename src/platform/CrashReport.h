#pragma once
#include <string>

namespace yr {

// What a crash leaves behind. A fatal signal (SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL) or an
// exception nothing caught writes a short report to the log: what happened, the version and
// a backtrace. Nothing is saved on the way down, so the save stays as the last write left it;
// a note beside the log tells the next start where the report is.
class CrashReport {
  public:
    // For the rest of the process. The note is a file of its own in the data folder.
    static void Install(const std::string& logPath, const std::string& notePath,
                        const std::string& versionLine);
    // What the last run's note told: empty when it did not crash.
    struct Earlier {
        std::string what;  // "signal 11 (SIGSEGV)"
        std::string log;
        std::string at;  // the report's first byte in the log; "" when unknown
        // For the log and the terminal, in English ("" when the last run did not crash).
        std::string Sentence() const;
        // For the player, in their language; what stopped the run and the path stay as told.
        std::string Shown() const;
    };
    // What the next start says when the last run crashed; the note is removed, so it is said
    // once.
    static Earlier TakeEarlier(const std::string& notePath);
};

}  // namespace yr
