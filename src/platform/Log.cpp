/*
 * Every line goes through Emit, which under one lock echoes it to stderr, appends it to the open
 * file and then hands it to the sinks in the order they were added. The settings and the sink list
 * live in one LogState and change under the same lock, so a line is handled under one set of
 * settings. LogCapture is such a sink, tied to the life of its object.
 */
#include "platform/Log.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <memory>
#include <mutex>

namespace yr {
namespace {

// The game is built beside the window's start, so two threads may log at once; a sink that
// logs in turn takes the lock again.
struct LogState {
    std::recursive_mutex lock;
    std::vector<std::pair<int, Log::Sink>> sinks;
    int nextSink = 1;
    std::unique_ptr<std::ofstream> file;
    bool quiet = false;
    bool keepDebug = false;
};

// Built on first use, so code that logs during static initialisation finds it ready.
LogState& State() {
    static LogState state;
    return state;
}

const char* LevelName(Log::Level level) {
    switch (level) {
        case Log::Level::Debug:
            return "DEBUG";
        case Log::Level::Info:
            return "INFO ";
        case Log::Level::Error:
            return "ERROR";
    }
    return "";
}

// Local time to the millisecond: "2026-12-23 10:15:00.250".
std::string Stamp() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    const auto ms = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
    char text[32];
    const std::size_t n = std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    // strftime returns 19 here, not counting the null it wrote, so the milliseconds go over that
    // null, padded to three digits: 7 becomes ".007".
    std::snprintf(text + n, sizeof text - n, ".%03d", static_cast<int>(ms));
    return text;
}

void Emit(Log::Level level, const std::string& text) {
    LogState& s = State();
    std::lock_guard hold(s.lock);
    if (level == Log::Level::Error || !s.quiet) {
        std::fprintf(stderr, "%s%s\n", level == Log::Level::Error ? "error: " : "", text.c_str());
    }
    // A stream that could not be opened or has failed tests false, and the line then goes to the
    // terminal and the sinks alone.
    if (s.file && *s.file && (level != Log::Level::Debug || s.keepDebug)) {
        *s.file << Stamp() << ' ' << LevelName(level) << ' ' << text << '\n';
        // Flushed line by line, so the last lines before a crash are not left in the stream's
        // buffer.
        s.file->flush();
    }
    Log::Line line{level, text};
    // Neither quiet nor keepDebug is asked here: sinks get the debug lines too.
    for (auto& [id, sink] : s.sinks) sink(line);
}

}  // namespace

void Log::Debug(const std::string& text) {
    Emit(Level::Debug, text);
}
void Log::Info(const std::string& text) {
    Emit(Level::Info, text);
}
void Log::Error(const std::string& text) {
    Emit(Level::Error, text);
}

void Log::OpenFile(const std::string& path) {
    LogState& s = State();
    std::lock_guard hold(s.lock);
    // The old file closes first, whether or not a new one follows.
    s.file.reset();
    if (!path.empty()) s.file = std::make_unique<std::ofstream>(path, std::ios::app);
}

void Log::SetQuiet(bool quiet) {
    std::lock_guard hold(State().lock);
    State().quiet = quiet;
}

void Log::KeepDebug(bool keep) {
    std::lock_guard hold(State().lock);
    State().keepDebug = keep;
}

int Log::AddSink(Sink sink) {
    auto& s = State();
    std::lock_guard hold(s.lock);
    s.sinks.emplace_back(s.nextSink, std::move(sink));
    // Ids count up from 1 and are not handed out again after a removal, so an old id cannot hit a
    // newer sink.
    return s.nextSink++;
}

void Log::RemoveSink(int id) {
    std::lock_guard hold(State().lock);
    auto& sinks = State().sinks;
    std::erase_if(sinks, [id](const auto& entry) { return entry.first == id; });
}

void Log::ClearSinks() {
    std::lock_guard hold(State().lock);
    State().sinks.clear();
}

LogCapture::LogCapture() {
    // The sink holds a bare this, so the destructor takes it out before lines_ goes away.
    sink_ = Log::AddSink([this](const Log::Line& line) { lines_.push_back(line); });
}

LogCapture::~LogCapture() {
    Log::RemoveSink(sink_);
}

bool LogCapture::Contains(const std::string& text) const {
    return Count(text) > 0;
}

// Compares whole texts, while ContainsError looks for a fragment and in error lines only.
int LogCapture::Count(const std::string& text) const {
    return static_cast<int>(std::count_if(lines_.begin(), lines_.end(),
                                          [&](const Log::Line& l) { return l.text == text; }));
}

bool LogCapture::ContainsError(const std::string& fragment) const {
    return std::any_of(lines_.begin(), lines_.end(), [&](const Log::Line& l) {
        return l.level == Log::Level::Error && l.text.find(fragment) != std::string::npos;
    });
}

}  // namespace yr
