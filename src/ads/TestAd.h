#pragma once
#include <memory>
#include <string>
#include <vector>

#include "ads/AdAdapter.h"
#include "ads/TovoAd.h"
#include "platform/AdvertOnScreen.h"
#include "platform/Component.h"

namespace yr {

class AudioManager;
class Button;
class Image;
class Node;
class StatTracker;
class VideoPlayer;

// The house advert: plays a clip of one of the game maker's other games, picked at random,
// with a link to its store page. Ready only while online with a clip prepared; asked to show
// otherwise it answers Fail at once. The panel's buttons work once the clip has stopped.
class TestAd : public Component, public AdAdapter, public AdvertOnScreen {
  public:
    TestAd(AudioManager& audio, StatTracker& stats);
    ~TestAd() override;

    void Awake() override;
    void OnDestroy() override;
    void Start() override { Setup(); }
    void Update() override;

    bool AdReady() const override;
    static bool Ready() { return Instance && Instance->AdReady(); }
    void Setup();
    void ShowAd(AdResultCallback callback) override;
    void Complete();
    void Skip();
    void OpenTarget();
    void Close();

    bool Showing() const override { return showing_; }
    void Resolve(AdvertOutcome outcome) override;

    std::unique_ptr<VideoPlayer> videoPlayer;
    std::vector<TovoAd> urls;
    Image* closeFill = nullptr;
    Button* closeButton = nullptr;
    Button* targetButton = nullptr;
    Node* adPanel = nullptr;
    Image* screenImage = nullptr;  // where the clip's frames are drawn
    AdResultCallback resultCallback;
    std::string targetURL = "https://yarrowen.example/games";
    bool finished = false;
    bool ready = false;
    static inline TestAd* Instance = nullptr;

  private:
    AudioManager& audio_;
    StatTracker& stats_;
    void SetButtons(bool usable);
    bool showing_ = false;
};

}  // namespace yr
