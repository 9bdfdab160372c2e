/*
 * Leaves a record when the process dies and lets the next start find it. Install opens the log,
 * copies the paths into fixed buffers and hooks the fatal signals and std::terminate. Either hook
 * writes a report to the log and a three-line note: what happened, the log's path and the byte
 * where the report starts. At the next start TakeEarlier reads that note and removes it, and
 * Earlier turns it into a sentence.
 */
#include "platform/CrashReport.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "platform/Backtrace.h"
#include "platform/lang/Translator.h"

namespace yr {
namespace {

constexpr int kSignals[] = {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL};
constexpr size_t kAltStackBytes = 256 * 1024;  // room to report a stack that overflowed

// Set up before any crash, so that the handler only writes.
struct State {
    // Stays -1 until a log is opened; reports then go to standard error alone.
    int logFd = -1;
    char logPath[4096] = "";
    char notePath[4096] = "";
    char version[256] = "";
    // Set by the first failure to be reported, so a crash inside the report, or one on a second
    // thread, does not start another.
    std::atomic<bool> reporting{false};
};
State state;

void Say(int fd, const char* text) {
    if (::write(fd, text, std::strlen(text)) < 0) return;
}

const char* SignalName(int signal) {
    switch (signal) {
        case SIGSEGV:
            return "SIGSEGV";
        case SIGABRT:
            return "SIGABRT";
        case SIGBUS:
            return "SIGBUS";
        case SIGFPE:
            return "SIGFPE";
        case SIGILL:
            return "SIGILL";
        default:
            return "a fatal signal";
    }
}

// The report, then the note for the next start: the log and where the report begins in it.
void Report(const char* what) {
    const int fd = state.logFd >= 0 ? state.logFd : STDERR_FILENO;
    // Taken before anything is written: with 5000 bytes already in the log the note says 5000,
    // which is where the "crash:" line begins.
    const off_t at = state.logFd >= 0 ? ::lseek(fd, 0, SEEK_END) : 0;
    char head[512];
    std::snprintf(head, sizeof head, "crash: %s in %s\n", what, state.version);
    Say(fd, head);
    // Repeats the headline on the terminal, unless the whole report is going there already.
    if (fd != STDERR_FILENO) Say(STDERR_FILENO, head);
    Backtrace::Write(fd, 2);
    Say(fd, "crash: end of report; the save was left as it was\n");
    // An empty note path means the report is written but the next start is not told.
    if (!*state.notePath) return;
    const int note = ::open(state.notePath, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (note < 0) return;
    char text[4600];
    std::snprintf(text, sizeof text, "%s\n%s\n%lld\n", what, state.logPath,
                  static_cast<long long>(at));
    Say(note, text);
    ::close(note);
}

// After the report the default action is restored and the signal raised again, so the process
// still ends by that signal and whoever started it sees the true cause. The signal is blocked
// while its handler runs, so the raised one arrives as the handler returns.
void OnSignal(int signal) {
    if (!state.reporting.exchange(true)) {
        char what[64];
        std::snprintf(what, sizeof what, "signal %d (%s)", signal, SignalName(signal));
        Report(what);
    }
    ::signal(signal, SIG_DFL);
    ::raise(signal);
}

void OnTerminate() {
    if (!state.reporting.exchange(true)) {
        std::string what = "an exception nothing caught";
        if (std::exception_ptr current = std::current_exception()) {
            // Rethrowing is the way to get at the message of an exception held only by pointer.
            // One not derived from std::exception has no text to add, so the general wording
            // stays.
            try {
                std::rethrow_exception(current);
            } catch (const std::exception& e) {
                what += std::string(": ") + e.what();
            } catch (...) {
            }
        }
        Report(what.c_str());
    }
    ::signal(SIGABRT, SIG_DFL);
    // SIGABRT is back at its default by now, so this ends the process without passing through
    // OnSignal.
    std::abort();
}

// Cuts a text that is too long and still ends it with a zero.
void Copy(char* to, size_t size, const std::string& from) {
    std::snprintf(to, size, "%s", from.c_str());
}

}  // namespace

void CrashReport::Install(const std::string& logPath, const std::string& notePath,
                          const std::string& versionLine) {
    // A repeated Install moves to the new log without leaking the old descriptor.
    if (state.logFd >= 0) ::close(state.logFd);
    state.logFd = ::open(logPath.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    Copy(state.logPath, sizeof state.logPath, logPath);
    Copy(state.notePath, sizeof state.notePath, notePath);
    Copy(state.version, sizeof state.version, versionLine);
    Backtrace::Prepare();
    // Static because the system goes on using this memory after Install returns.
    static std::vector<char> altStack(kAltStackBytes);
    stack_t stack{};
    stack.ss_sp = altStack.data();
    stack.ss_size = altStack.size();
    sigaltstack(&stack, nullptr);
    struct sigaction action {};
    action.sa_handler = OnSignal;
    // Without this flag the handler would run on the normal stack, and after an overflow there
    // would be no room left for it.
    action.sa_flags = SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    for (int signal : kSignals) sigaction(signal, &action, nullptr);
    std::set_terminate(OnTerminate);
}

// The note is removed as it is read, even when it turns out incomplete, so a crash is reported at
// one start only. A missing note gives an empty Earlier.
CrashReport::Earlier CrashReport::TakeEarlier(const std::string& notePath) {
    std::ifstream in(notePath);
    if (!in) return {};
    Earlier earlier;
    std::getline(in, earlier.what);
    std::getline(in, earlier.log);
    std::getline(in, earlier.at);
    in.close();
    std::error_code ec;
    std::filesystem::remove(notePath, ec);
    // The byte position may be missing; the other two lines may not.
    if (earlier.what.empty() || earlier.log.empty()) return {};
    return earlier;
}

std::string CrashReport::Earlier::Sentence() const {
    if (what.empty()) return "";
    return "The last run stopped with " + what + "; its report is in " + log +
           (at.empty() ? "" : " from byte " + at);
}

// The wording of Sentence, passed through the translator. Each case is a complete text, because a
// sentence joined from pieces could not be translated as one.
std::string CrashReport::Earlier::Shown() const {
    if (what.empty()) return "";
    if (at.empty()) return Tr("The last run stopped with {0}; its report is in {1}.", what, log);
    return Tr("The last run stopped with {0}; its report is in {1} from byte {2}.", what, log, at);
}

}  // namespace yr
