#include "platform/sdl/SdlRuntime.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "platform/Log.h"

namespace yr {
namespace {

bool HintSaysOff(const char* value) {
    return value && (std::strcmp(value, "0") == 0 || std::strcmp(value, "false") == 0 ||
                     std::strcmp(value, "software") == 0);
}

bool HasGpuDevice() {
    std::error_code ec;
    if (std::filesystem::exists("/dev/dri", ec)) {
        for (auto& entry : std::filesystem::directory_iterator("/dev/dri", ec))
            if (entry.path().filename().string().rfind("card", 0) == 0) return true;
    }
    return std::filesystem::exists("/dev/nvidia0", ec);
}

// The X11 window of a machine without a GPU: the plain framebuffer is far cheaper than a
// software-emulated OpenGL context.
bool SoftwareForWantOfGpu() {
    return !std::getenv("SDL_FRAMEBUFFER_ACCELERATION") && std::getenv("DISPLAY") &&
           !HasGpuDevice();
}

}  // namespace

void SdlRuntime::SetEnvironment() {
    // The window's class names the desktop entry (StartupWMClass=yarrowen), whatever the
    // program file is called.
    setenv("SDL_VIDEO_X11_WMCLASS", "yarrowen", 0);
    setenv("SDL_VIDEO_WAYLAND_WMCLASS", "yarrowen", 0);
}

SdlRuntime::SdlRuntime() {
    SetEnvironment();
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    if (SoftwareForWantOfGpu()) {
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        Log::Info("No GPU found: drawing in software");
    }
    // No SDL timer is used: its thread would only cost the start.
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error_ = SDL_GetError();
        return;
    }
    if (TTF_Init() != 0) {
        error_ = TTF_GetError();
        return;
    }
    ttf_ = true;
    ok_ = true;
}

SdlRuntime::~SdlRuntime() {
    if (ttf_) TTF_Quit();
    SDL_Quit();
}

bool SdlRuntime::PreferSoftwareRendering() {
    return HintSaysOff(SDL_GetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION));
}

bool SdlRuntime::WillPreferSoftwareRendering() {
    return HintSaysOff(std::getenv("SDL_FRAMEBUFFER_ACCELERATION")) || SoftwareForWantOfGpu();
}

bool SdlRuntime::HasDisplay() const {
    const std::string driver = VideoDriver();
    return ok_ && !driver.empty() && driver != "dummy" && driver != "offscreen" &&
           SDL_GetNumVideoDisplays() > 0;
}

std::string SdlRuntime::VideoDriver() const {
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver ? driver : "";
}

}  // namespace yr
