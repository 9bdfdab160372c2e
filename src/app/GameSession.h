#pragma once
#include <csignal>
#include <memory>

#include "app/SceneBuilder.h"
#include "app/SessionConfig.h"
#include "platform/AppEvents.h"
#include "platform/AudioBackend.h"
#include "platform/Content.h"
#include "platform/DeviceClock.h"
#include "platform/DeviceInfo.h"
#include "platform/GameHost.h"
#include "platform/HeldClocks.h"
#include "platform/HttpClient.h"
#include "platform/LocalNotifications.h"
#include "platform/PreferenceStore.h"
#include "platform/Scene.h"
#include "platform/TrustedClock.h"
#include "platform/lang/ShippedLanguages.h"

namespace yr {

class SaveManager;

// One run of the game: the platform services, the content and the scene built from it.
// Restart rebuilds everything over the same files, as a new process would.
class GameSession : public GameHost {
  public:
    explicit GameSession(SessionConfig config, AudioBackend* audio = nullptr,
                         DeviceInfo* device = nullptr);
    ~GameSession() override;

    void Start() override;  // builds the scene and awakens it
    Scene& GetScene() override { return *scene_; }
    const Content& GetContent() const { return content_; }
    const SessionConfig& Config() const { return config_; }

    void Step(int frames = 1) override;
    void Advance(double seconds);  // whole fixed steps covering the seconds
    void Tick(int64_t deltaTicks) override;
    void Pause() override;
    void Resume() override;
    void Quit() override;  // pause, quit, flush preferences
    std::string SaveProblem() override;
    // Unless the player chose to pause when minimised, the clocks are held while minimised
    // and the missed time is played through on return, as if it had been watched.
    void Minimise() override;
    void Unminimise() override;
    double PlayMissed(int frames) override;
    void Restart();
    bool IsPaused() const { return scene_ && scene_->IsPaused(); }
    // A fresh scene after the current frame (erasing progress asks for it).
    void RequestRestart() { restartRequested_ = true; }

    // When set and non-zero, Step runs no more frames (a headless run asked to stop).
    const volatile std::sig_atomic_t* stopFlag = nullptr;

    FakeDeviceClock* FakeDevice() { return fakeDevice_.get(); }
    FakeTrustedClock* FakeTrusted() { return fakeTrusted_.get(); }
    PreferenceStore& Prefs() { return *prefs_; }
    const ShippedLanguages& Languages() const { return languages_; }
    // The player chose another language in the options: the scene is built again in it after
    // the current frame, with the options open where the player left them.
    void ChangeLanguage(const std::string& code);

  private:
    void InstallServices();
    void InstallClocks();
    void InstallLanguage();
    void SetWatched(bool watched);
    void TearDown();

    SessionConfig config_;
    Content content_;
    ShippedLanguages languages_;
    std::unique_ptr<PreferenceStore> prefs_;
    std::unique_ptr<DeviceClock> device_;
    std::unique_ptr<TrustedClock> trusted_;
    std::unique_ptr<FakeDeviceClock> fakeDevice_;
    std::unique_ptr<FakeTrustedClock> fakeTrusted_;
    std::unique_ptr<HeldClocks> held_;  // while minimised and catching up
    std::unique_ptr<AudioBackend> standInAudio_;
    std::unique_ptr<DeviceInfo> standInDevice_;
    std::unique_ptr<AppEvents> appEvents_;
    std::unique_ptr<HttpClient> http_;
    std::unique_ptr<LocalNotifications> notifications_;
    AudioBackend* audio_ = nullptr;
    DeviceInfo* deviceInfo_ = nullptr;
    FeatureList features_;
    std::unique_ptr<Scene> scene_;
    SaveManager* store_ = nullptr;  // the scene's store, as of a structure of the scene
    uint64_t storeVersion_ = 0;
    bool restartRequested_ = false;
    bool reopenOptions_ = false;
};

}  // namespace yr
