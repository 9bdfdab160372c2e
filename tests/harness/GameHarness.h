#pragma once
#include <memory>
#include <sstream>
#include <string>

#include "app/GameSession.h"
#include "app/ScenarioCommands.h"
#include "platform/Log.h"

namespace yr::test {

// Drives the real game scene as a player would: small test content, fake clocks,
// scripted random, temporary data and config folders that live as long as the harness. It
// plays in English unless it is given another language.
class GameHarness {
  public:
    explicit GameHarness(std::string contentDir = YARROWEN_TEST_CONTENT_DIR, uint64_t seed = 1,
                         std::string language = "en");
    ~GameHarness();

    GameSession& Session() { return *session_; }
    Scene& GetScene() { return session_->GetScene(); }
    const std::string& DataDir() const { return dataDir_; }
    const std::string& ConfigDir() const { return configDir_; }

    void Step(int frames = 1) { session_->Step(frames); }
    void Advance(double seconds) { session_->Advance(seconds); }
    void Pause() { session_->Pause(); }
    void Resume() { session_->Resume(); }
    void Quit() { session_->Quit(); }
    void Restart() { session_->Restart(); }

    // Each fails the calling test with the reason when the gesture cannot be made.
    void Drag(int fromSlot, int toSlot);
    void Tap(int slot);
    void Click(const std::string& button);
    std::string LabelText(const std::string& node);
    bool ButtonInteractable(const std::string& node);
    // A command line as a script would give it; returns the error text ("" when fine).
    std::string Run(const std::string& line);
    std::string Output() const { return out_.str(); }

    FakeDeviceClock& DeviceClock() { return *session_->FakeDevice(); }
    FakeTrustedClock& TrustedClock() { return *session_->FakeTrusted(); }
    PreferenceStore& Prefs() { return session_->Prefs(); }

    // An error line the test means to cause: any error line containing no declared fragment
    // fails the test when the harness ends, so that no fault is logged and swallowed.
    void ExpectErrorLine(const std::string& fragment) { expectedErrors_.push_back(fragment); }

    template <class T>
    T* Find() {
        return GetScene().FindObjectOfType<T>();
    }

  private:
    void CheckErrorLines() const;

    std::vector<std::string> expectedErrors_;
    std::vector<std::string> errorLines_;
    int errorSink_ = 0;
    std::string root_;
    std::string dataDir_;
    std::string configDir_;
    std::unique_ptr<GameSession> session_;
    std::ostringstream out_;
    std::unique_ptr<ScenarioCommands> commands_;
};

// A fresh empty folder under the system's temporary folder, removed by the caller.
std::string MakeTempDir(const std::string& prefix);

// A copy of the test content with top-level keys of one file replaced (a JSON object text),
// made once per process and removed when it ends.
std::string PatchedTestContent(const std::string& file, const std::string& keys);
// The same of another content folder.
std::string PatchedContent(const std::string& base, const std::string& file,
                           const std::string& keys);
// The test content (or another) with the spawn timer held back, for tests that lay out the
// board themselves.
std::string HeldSpawnContent();
std::string HeldSpawnContent(const std::string& base);

}  // namespace yr::test
