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
    // What the next start says when the last run crashed ("" when it did not); the note is
    // removed, so it is said once.
    static std::string TakeEarlier(const std::string& notePath);
};

}  // namespace yr
