/*
 * Runs a whole game session against an offscreen window and reads back the pixels it drew. The
 * constructor makes the data folder, then the window, then the started session, and last the loop
 * that ties session and window together. A test steps the loop to draw and then calls PixelAt,
 * which reads from the same window's renderer.
 */
#pragma once
#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/GameSession.h"
#include "platform/sdl/GameLoop.h"
#include "platform/sdl/GameWindow.h"
#include "platform/sdl/SdlRuntime.h"

namespace yr::test {

// The real game drawn off screen (dummy video driver, software renderer) at a window size of
// its own, with its own temporary data folder, fake clocks and in-memory preferences.
class OffscreenGame {
  public:
    explicit OffscreenGame(int width = 540, int height = 960) {
        // The process id keeps test programs running side by side apart, and the counter keeps
        // apart several games within one program.
        root_ = std::filesystem::temp_directory_path() /
                ("yarrowen-sdl-" + std::to_string(::getpid()) + "-" + std::to_string(counter_++));
        std::filesystem::create_directories(root_);
        SessionConfig config;
        config.contentDir = YARROWEN_SOURCE_CONTENT_DIR;
        config.dataDir = (root_ / "data").string();
        config.configDir = (root_ / "config").string();
        config.memoryPrefs = true;
        std::string error;
        window_ = GameWindow::OpenOffscreen(width, height, error);
        EXPECT_TRUE(window_) << error;
        session_ = std::make_unique<GameSession>(config);
        session_->Start();
        loop_ = std::make_unique<GameLoop>(*session_, *window_);
    }
    ~OffscreenGame() {
        // The loop was built on the session and the window, so it goes before them. The folder is
        // removed last, after the objects that were given paths in it.
        loop_.reset();
        session_.reset();
        window_.reset();
        // With an error code remove_all reports a failure without throwing, which in a destructor
        // would end the program.
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }

    GameSession& Session() { return *session_; }
    Scene& GetScene() { return session_->GetScene(); }
    GameWindow& Window() { return *window_; }
    GameLoop& Loop() { return *loop_; }
    std::string DataDir() const { return (root_ / "data").string(); }

  private:
    static inline int counter_ = 0;
    // Declared ahead of the window so that it is constructed before it and destroyed after it.
    SdlRuntime sdl_;
    std::filesystem::path root_;
    std::unique_ptr<GameWindow> window_;
    std::unique_ptr<GameSession> session_;
    std::unique_ptr<GameLoop> loop_;
};

struct Rgb {
    int r, g, b;
};

// The colour last drawn at a point of the canvas.
inline Rgb PixelAt(OffscreenGame& game, Vec2 at) {
    // The casts drop the fraction, so a point at 270.5 reads pixel 270.
    SDL_Rect one{static_cast<int>(at.x), static_cast<int>(at.y), 1, 1};
    Uint8 rgba[4] = {};
    SDL_RenderReadPixels(game.Window().Renderer(), &one, SDL_PIXELFORMAT_RGBA32, rgba, 4);
    return {rgba[0], rgba[1], rgba[2]};
}

}  // namespace yr::test
