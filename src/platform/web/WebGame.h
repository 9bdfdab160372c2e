#pragma once
#include <memory>
#include <string>

#include "platform/GameHost.h"
#include "platform/sdl/GameLoop.h"
#include "platform/sdl/SdlAudioBackend.h"
#include "platform/sdl/SdlDeviceInfo.h"
#include "platform/web/BrowserCanvas.h"

namespace yr {

// The game as the page runs it: one frame per animation frame, paused at once (and saved)
// when the tab is hidden or the page goes away, sound opened after the player's first touch,
// click or key as browsers ask.
class WebGame {
  public:
    WebGame(std::unique_ptr<GameHost> game, std::unique_ptr<BrowserCanvas> canvas,
            std::unique_ptr<SdlAudioBackend> audio, std::unique_ptr<SdlDeviceInfo> device,
            const std::string& dataDir);
    ~WebGame();

    void Frame();
    // The page is hidden or going away: pause, which saves, and write storage now.
    void Leave();
    void Return();
    void Touched();  // the player's first touch, click or key

  private:
    void AnnounceFirstFrame();

    std::unique_ptr<SdlAudioBackend> audio_;
    std::unique_ptr<SdlDeviceInfo> device_;
    std::unique_ptr<GameHost> game_;
    std::unique_ptr<BrowserCanvas> canvas_;
    GameLoop loop_;
    bool touched_ = false;
    bool soundOpen_ = false;
    bool announced_ = false;
    bool ended_ = false;
};

}  // namespace yr
