#pragma once
#include <string>

namespace yr {

// Starts SDL's video, events, fonts and PNG support for as long as it lives, and decides
// whether drawing goes through the GPU or the software path.
class SdlRuntime {
  public:
    SdlRuntime();
    // What SDL is told through the environment, set before other threads start (setting it
    // while another thread reads it is not safe); the constructor sets it too.
    static void SetEnvironment();
    ~SdlRuntime();
    SdlRuntime(const SdlRuntime&) = delete;
    SdlRuntime& operator=(const SdlRuntime&) = delete;

    bool Ok() const { return ok_; }
    const std::string& Error() const { return error_; }
    // True when the window should use the software renderer (no GPU, or asked for).
    static bool PreferSoftwareRendering();
    // The same, foreseen before SDL starts.
    static bool WillPreferSoftwareRendering();
    // Whether SDL's video reaches a screen: its "dummy" and "offscreen" drivers, which it
    // falls back to where no display can be opened, show nothing.
    bool HasDisplay() const;
    std::string VideoDriver() const;

  private:
    bool ok_ = false;
    bool ttf_ = false;
    std::string error_;
};

}  // namespace yr
