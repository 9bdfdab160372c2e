/*
 * Runs the game from start to quit. Start loads the content, installs the services, registers the
 * actions and builds the scene; Tick then polls HTTP, advances the scene and carries out a
 * requested restart. Erasing and changing language only set a flag, since both can be asked for by
 * code of the very scene a restart destroys. Services are installed as raw pointers to objects
 * mostly owned here, so a replaced object must be installed again. While the game is minimised,
 * held clocks stand in for the usual ones until PlayMissed has caught up.
 */
#include "app/GameSession.h"

#include <cstdlib>
#include <filesystem>

#include "app/SceneBuilder.h"
#include "board/MinimisedSetting.h"
#include "foundation/CurrencyController.h"
#include "foundation/SaveManager.h"
#include "platform/ActionRegistry.h"
#include "platform/CatchUpAudio.h"
#include "platform/LocalDeviceInfo.h"
#include "platform/Log.h"
#include "platform/Motion.h"
#include "platform/NullAudioBackend.h"
#include "platform/PlatformServices.h"
#include "platform/Random.h"
#include "platform/Services.h"
#include "platform/Time.h"
#include "platform/lang/LanguageChoice.h"
#include "platform/lang/Translator.h"
#include "shell/OptionsMenu.h"

namespace yr {

GameSession::GameSession(SessionConfig config, AudioBackend* audio, DeviceInfo* device)
    : config_(std::move(config)), audio_(audio), deviceInfo_(device) {
    // Made here and not in InstallServices, so the fake clocks keep their time across a restart.
    // They start from the real time.
    if (config_.fakeClocks) {
        fakeDevice_ = std::make_unique<FakeDeviceClock>(SystemDeviceClock().Now());
        fakeTrusted_ = std::make_unique<FakeTrustedClock>(SystemDeviceClock().Now());
    }
}

GameSession::~GameSession() {
    // Cleared first because the handler captures this session. TearDown comes before
    // Services::Reset, since quitting the scene may still use the services. The rest restores
    // static state that outlives the session.
    SaveManager::onErased = nullptr;
    TearDown();
    Services::Reset();
    Translator::UseEnglish();
    Motion::SetReduced(false);
    Scene::SetWatched(true);
    LocalNotifications::Install(nullptr);
}

void GameSession::InstallServices() {
    std::error_code ec;
    std::filesystem::create_directories(config_.dataDir, ec);
    std::filesystem::create_directories(config_.configDir, ec);
    if (config_.memoryPrefs)
        prefs_ = std::make_unique<MemoryPreferenceStore>();
    else
        prefs_ = std::make_unique<FilePreferenceStore>(config_.configDir + "/preferences.json");
    Services::SetPrefs(prefs_.get());
    // These need prefs_, so they follow it. With fake clocks device_ stays null, and trusted_ does
    // too unless trustedSources is given; InstallClocks then prefers trusted_ to the fake one.
    if (!config_.fakeClocks) {
        device_ = std::make_unique<SystemDeviceClock>();
        trusted_ = std::make_unique<SystemTrustedClock>(*prefs_);
    } else if (config_.trustedSources) {
        trusted_ = std::make_unique<SystemTrustedClock>(*prefs_, config_.trustedSources);
    }
    InstallClocks();
    // Without a sound device a real run plays into nothing; tests and scripts keep a record.
    if (!audio_) {
        if (config_.fakeClocks)
            standInAudio_ = std::make_unique<RecordingAudioBackend>();
        else
            standInAudio_ = std::make_unique<NullAudioBackend>();
        audio_ = standInAudio_.get();
    }
    Services::SetAudio(audio_);
    if (!deviceInfo_) {
        if (config_.fakeClocks)
            standInDevice_ = std::make_unique<StandInDeviceInfo>();
        else
            standInDevice_ = std::make_unique<LocalDeviceInfo>(config_.configDir);
        deviceInfo_ = standInDevice_.get();
    }
    Services::SetDeviceInfo(deviceInfo_);
    if (config_.fakeClocks)
        appEvents_ = std::make_unique<RecordingAppEvents>();
    else
        appEvents_ = std::make_unique<JsonLinesAppEvents>(config_.dataDir + "/app-events.jsonl");
    Services::SetAppEvents(appEvents_.get());
    // A fresh client per scene: answers to the old scene's requests are dropped with it.
    http_ = MakePlatformHttpClient();
    Services::SetHttp(http_.get());
    Services::SetDataDir(config_.dataDir);
    // Reminders go to the desktop only from a real run; test runs record them.
    if (!notifications_) {
        if (config_.fakeClocks)
            notifications_ = std::make_unique<RecordingLocalNotifications>();
        else
            notifications_ = MakePlatformReminders();
    }
    LocalNotifications::Install(notifications_.get());
}

void GameSession::InstallClocks() {
    // Until the calls below, Services still points at the clocks just destroyed, so nothing may
    // read the time in between.
    held_.reset();
    if (config_.fakeClocks) {
        Services::SetDeviceClock(fakeDevice_.get());
        Services::SetTrustedClock(trusted_ ? trusted_.get() : fakeTrusted_.get());
    } else {
        Services::SetDeviceClock(device_.get());
        Services::SetTrustedClock(trusted_.get());
    }
}

void GameSession::InstallLanguage() {
    const std::string code =
        languages_.Choose(config_.language, prefs_->GetString(LanguageChoice::kPreferenceKey, ""),
                          [](const char* name) { return std::getenv(name); });
    // The dereference relies on Choose returning a code that Find knows.
    Translator::Use(*languages_.Find(code));
}

void GameSession::Start() {
    content_ = Content::Load(config_.contentDir);
    languages_ = ShippedLanguages::Load(config_.contentDir);
    Time::Reset();
    Random::Seed(config_.seed);
    InstallServices();
    InstallLanguage();
    features_ = GameFeatures();
    RegisterAllActions(features_, ActionRegistry::Global());
    // The old scene is still running when this is called, so it only asks for a restart, which
    // Tick performs after the frame.
    SaveManager::onErased = [this] { RequestRestart(); };
    SetWatched(!config_.fastForward);
    scene_ = std::make_unique<Scene>();
    // This local is gone when Start returns, so a builder must copy what it wants to keep and not
    // hold the pointer.
    LanguageChoice choice{&languages_, [this](const std::string& code) { ChangeLanguage(code); }};
    BuildGameScene(*scene_, content_, features_, ActionRegistry::Global(), &choice);
    scene_->Awaken();
    if (reopenOptions_) {
        reopenOptions_ = false;
        if (auto* options = scene_->FindObjectOfType<OptionsMenu>()) options->Open();
    }
}

void GameSession::ChangeLanguage(const std::string& code) {
    // config_ survives a restart, so the next InstallLanguage offers this code to Choose.
    config_.language = code;
    reopenOptions_ = true;
    RequestRestart();
}

void GameSession::Step(int frames) {
    for (int i = 0; i < frames && !scene_->HasQuit() && !(stopFlag && *stopFlag); ++i)
        Tick(Time::kFixedStepTicks);
}

void GameSession::Advance(double seconds) {
    int64_t ticks = Time::SecondsToTicks(seconds);
    // Rounds up to whole steps: if a step were 100 ticks, 250 ticks would give (250 + 99) / 100 =
    // 3 steps.
    int frames = static_cast<int>((ticks + Time::kFixedStepTicks - 1) / Time::kFixedStepTicks);
    Step(frames);
}

void GameSession::Tick(int64_t deltaTicks) {
    // Polled even while paused, so answers still arrive then.
    Services::Http().Poll();
    if (!scene_->IsPaused()) scene_->Tick(deltaTicks);
    if (restartRequested_) {
        // Cleared before Restart, so a request made while the new scene is being built is kept for
        // the next Tick.
        restartRequested_ = false;
        Restart();
    }
}

void GameSession::Pause() {
    if (!scene_->IsPaused()) scene_->SetPaused(true);
    // The trusted clock is built over the preferences, so it persists before they are saved. It is
    // null in a run on plain fake clocks.
    if (trusted_) trusted_->Persist();
    prefs_->Save();
}

void GameSession::Resume() {
    if (scene_->IsPaused()) scene_->SetPaused(false);
}

void GameSession::Minimise() {
    if (IsPaused()) return;
    // Minimised again before catching up: the clocks are held already.
    auto* store = scene_->FindObjectOfType<SaveManager>();
    if (!held_ && !(store && MinimisedSetting::PausesWhenMinimised(store->GetStore()))) {
        // Swapped before Pause, so whatever the pause sets off already reads the held time.
        held_ = std::make_unique<HeldClocks>(Services::Device(), Services::Trusted());
        Services::SetDeviceClock(&held_->Device());
        Services::SetTrustedClock(&held_->Trusted());
    }
    Pause();
}

// With the clocks held, the return finds no time gone: no time away, no spawns caught up at
// the away rate. The missed time is played next.
void GameSession::Unminimise() {
    Resume();
}

// A run nobody watches (fast forward, or time missed played through) paces its autosaves by
// real seconds and brings the counters up to date only once someone looks.
void GameSession::SetWatched(bool watched) {
    SaveManager::autosaveWallSeconds = watched ? 0.0 : SaveManager::kAutosaveSeconds;
    CurrencyController::unwatched = !watched;
    Scene::SetWatched(watched);
}

double GameSession::PlayMissed(int frames) {
    if (!held_) return 1.0;
    // This wrapper lives on the stack, so the real audio must be put back before the function
    // returns.
    CatchUpAudio quiet(*audio_);
    Services::SetAudio(&quiet);
    SetWatched(false);
    // held_ is tested again on each pass because a restart inside Tick drops it through
    // InstallClocks. Played comes before Tick, so the scene sees the clocks already moved on by
    // the step it plays.
    for (int i = 0; held_ && i < frames && held_->SecondsBehind() > 0 && !scene_->HasQuit(); ++i) {
        held_->Played(Time::kFixedStepTicks);
        Tick(Time::kFixedStepTicks);
    }
    SetWatched(!config_.fastForward);
    Services::SetAudio(audio_);
    if (!held_) return 1.0;
    // A share below the end tells the caller to call again. Once caught up, or if the scene has
    // quit, the usual clocks return and the answer is 1.0.
    if (held_->SecondsBehind() > 0 && !scene_->HasQuit()) return held_->ShareDone();
    InstallClocks();
    return 1.0;
}

void GameSession::Quit() {
    // A second call does nothing, so TearDown can call this whether or not the game has already
    // quit.
    if (!scene_ || scene_->HasQuit()) return;
    scene_->Quit();
    if (trusted_) trusted_->Persist();
    prefs_->Save();
}

std::string GameSession::SaveProblem() {
    // The scene's own store: one the game's components were handed, whether or not anything
    // has asked for the single instance.
    // Looked for again only when the scene's components change: the window asks every frame.
    if (storeVersion_ != Scene::StructureVersion()) {
        store_ = scene_ ? scene_->FindObjectOfType<SaveManager>() : nullptr;
        storeVersion_ = Scene::StructureVersion();
    }
    SaveManager* store = store_;
    if (!store || store->IsDestroyed()) return {};
    const std::string& error = store->LastWriteError();
    if (error.empty()) return {};
    return "progress could not be saved to " + store->SavePath().string() + ": " + error;
}

void GameSession::TearDown() {
    if (!scene_) return;
    Quit();
    // The registry is global and outlives the scene, so its targets are cleared before the scene
    // is destroyed.
    ActionRegistry::Global().ClearTargets();
    scene_.reset();
}

void GameSession::Restart() {
    TearDown();
    // Quit has already saved the preferences; dropping the store makes Start open a new one, as a
    // new process would.
    prefs_.reset();
    Start();
}

}  // namespace yr
