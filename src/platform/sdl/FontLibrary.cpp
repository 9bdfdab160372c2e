/*
 * Picks a regular and a bold font file at construction and opens each at its first Get; later
 * calls resize the face already open. The DejaVu files are preferred, and otherwise fc-match runs
 * as a child process whose answer comes back through a pipe. An empty regular_ means that no font
 * was found, and Get then returns nullptr.
 */
#include "platform/sdl/FontLibrary.h"

#include <SDL_ttf.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "platform/Log.h"

extern char** environ;

namespace yr {
namespace {

bool Exists(const std::string& path) {
    std::error_code ec;
    return !path.empty() && std::filesystem::is_regular_file(path, ec);
}

}  // namespace

// Runs fc-match directly (no shell) and reads the file it names. The browser has no
// programs to run: its page always brings DejaVu Sans.
std::string FontLibrary::FontConfigMatch(const char* pattern) {
#ifdef __EMSCRIPTEN__
    (void)pattern;
    return "";
#else
    int fds[2];
    if (pipe(fds) != 0) return "";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    const char* argv[] = {"fc-match", "-f", "%{file}", pattern, nullptr};
    pid_t pid;
    int rc = posix_spawnp(&pid, "fc-match", &actions, nullptr, const_cast<char**>(argv), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent's write end must be closed before reading: while it stays open, read would never
    // report the end of the output and the loop would hang.
    close(fds[1]);
    std::string out;
    if (rc == 0) {
        char buf[512];
        for (ssize_t n; (n = read(fds[0], buf, sizeof buf)) > 0;)
            out.append(buf, static_cast<size_t>(n));
        int status;
        waitpid(pid, &status, 0);
    }
    close(fds[0]);
    return Exists(out) ? out : "";
#endif
}

FontLibrary::FontLibrary() {
    if (Exists(kRegular)) {
        regular_ = kRegular;
        bold_ = Exists(kBold) ? kBold : kRegular;
        return;
    }
    regular_ = FontConfigMatch("sans-serif");
    bold_ = FontConfigMatch("sans-serif:bold");
    if (bold_.empty()) bold_ = regular_;
    if (regular_.empty())
        Log::Error(
            "No font found (DejaVu Sans is not installed and fc-match found none): texts are not "
            "drawn");
    else
        Log::Info("DejaVu Sans is not installed; drawing texts in " + regular_);
}

// Must run before TTF_Quit, as fonts cannot be closed after it.
FontLibrary::~FontLibrary() {
    for (Face& face : faces_)
        if (face.font) TTF_CloseFont(face.font);
}

TTF_Font* FontLibrary::Get(int pixelSize, bool bold) {
    if (!Ok()) return nullptr;
    // Sizes are compared after clamping, so 2 and 3 both use the face at 4.
    pixelSize = std::clamp(pixelSize, 4, 400);
    Face& face = faces_[bold ? 1 : 0];
    if (!face.font) {
        face.font = TTF_OpenFont((bold ? bold_ : regular_).c_str(), pixelSize);
        face.size = face.font ? pixelSize : 0;
    } else if (face.size != pixelSize && TTF_SetFontSize(face.font, pixelSize) == 0) {
        face.size = pixelSize;
    }
    // After a failed resize, face.size still holds the old size, so the caller gets nullptr
    // instead of a font at the wrong size, and the next Get tries again.
    return face.font && face.size == pixelSize ? face.font : nullptr;
}

}  // namespace yr
