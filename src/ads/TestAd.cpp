/*
 * Plays a randomly picked clip in a panel and passes the outcome to whoever asked for it. Setup
 * picks and prepares a clip, ShowAd starts it, Update moves it on each frame, and Complete, Skip
 * or Resolve answer and then go through Close, which readies the next pick. The showing_ flag ties
 * these together: it blocks a second show and makes late button presses do nothing.
 */
#include "ads/TestAd.h"

#include <cstdlib>
#include "foundation/StatTracker.h"
#include "platform/Button.h"
#include "platform/DeviceInfo.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/Random.h"
#include "platform/Services.h"
#include "platform/Time.h"
#include "platform/VideoPlayer.h"
#include "platform/art/SpriteFactory.h"
#include "shell/AudioManager.h"

namespace yr {

TestAd::TestAd(AudioManager& audio, StatTracker& stats) : audio_(audio), stats_(stats) {}
// Defined here because unique_ptr needs the full VideoPlayer type to delete it, and the header
// only declares that class.
TestAd::~TestAd() = default;

void TestAd::Awake() {
    Instance = this;
    if (!videoPlayer) videoPlayer = std::make_unique<VideoPlayer>(Services::Clips());
    videoPlayer->prepared = [] { Log::Debug("Ready in " + std::to_string(Time::GameTime())); };
    videoPlayer->failed = [](const std::string& why) {
        Log::Info("House advert clip unavailable: " + why);
    };
    if (adPanel) adPanel->SetActive(false);
    // The window draws the clip's frames as pictures named "clip/<clip>/<frame>".
    SpriteFactory::Global().RegisterPrefix("clip", [](const std::string& rest, int w, int h) {
        // Looked up on each call rather than captured, since the global factory may still hold
        // this function after the advert is destroyed.
        const TestAd* house = Instance;
        const size_t slash = rest.find('/');
        if (!house || !house->videoPlayer || slash == std::string::npos) return PixelBuffer();
        // The text is "<generation>/<frame>" and atoi stops at the slash, so "3/12" gives
        // generation 3, and frame 12 is read from behind the slash. A name left over from another
        // clip does not match and gives an empty picture.
        if (std::atoi(rest.c_str()) != house->videoPlayer->Generation()) return PixelBuffer();
        const PixelBuffer* frame =
            house->videoPlayer->FramePictureAt(std::atoi(rest.c_str() + slash + 1));
        if (!frame) return PixelBuffer();
        return w > 0 && h > 0 ? frame->Resized(w, h) : *frame;
    });
}

void TestAd::OnDestroy() {
    // A newer TestAd may have taken over Instance, and its registration must survive this one's
    // end.
    if (Instance == this) Instance = nullptr;
}

void TestAd::Setup() {
    if (urls.empty() || !videoPlayer) return;
    // Relies on Range leaving out its upper bound: with three adverts the index has to be 0, 1 or
    // 2.
    const TovoAd& pick = urls[static_cast<size_t>(Random::Range(0, static_cast<int>(urls.size())))];
    videoPlayer->SetUrl(pick.videoURL);
    targetURL = pick.appURL;
    videoPlayer->Prepare();
}

bool TestAd::AdReady() const {
    return !showing_ && videoPlayer && Services::DeviceFacts().IsNetworkReachable() &&
           videoPlayer->IsPrepared();
}

void TestAd::ShowAd(AdResultCallback callback) {
    // A refused request is answered through its own callback and leaves resultCallback alone, so
    // an advert already on screen still answers its first caller.
    if (!AdReady()) {
        if (callback) callback(AdResult::Fail);
        return;
    }
    finished = false;
    SetButtons(false);
    videoPlayer->Play();
    audio_.TempMute(true);
    if (adPanel) adPanel->SetActive(true);
    showing_ = true;
    resultCallback = std::move(callback);
}

void TestAd::Update() {
    if (videoPlayer) videoPlayer->Poll();
    if (!videoPlayer || !showing_) return;
    videoPlayer->Advance(Time::DeltaTime());
    const int frames = videoPlayer->FrameCount();
    // The added 1 makes the last frame a full bar: of 100 frames, frame 49 gives 0.5 and frame 99
    // gives 1. The test on frames keeps out a division by zero.
    if (closeFill && frames > 0)
        closeFill->fillAmount = static_cast<float>(videoPlayer->CurrentFrame() + 1) / frames;
    if (screenImage)
        screenImage->sprite = "clip/" + std::to_string(videoPlayer->Generation()) + "/" +
                              std::to_string(videoPlayer->CurrentFrame());
    if (!finished && !videoPlayer->IsPlaying()) {
        finished = true;
        SetButtons(true);
    }
}

void TestAd::SetButtons(bool usable) {
    if (closeButton) closeButton->interactable = usable;
    if (targetButton) targetButton->interactable = usable;
}

void TestAd::Complete() {
    if (!showing_) return;  // the panel's buttons answer once
    if (resultCallback) resultCallback(AdResult::Success);
    stats_.IncrementStat("adsWatched", 1);
    Close();
}

void TestAd::Skip() {
    if (!showing_) return;
    if (resultCallback) resultCallback(AdResult::Skip);
    Close();
}

void TestAd::OpenTarget() {
    if (!showing_) return;
    // Following the link counts as a watched advert. The address must be opened before Complete,
    // because Close runs Setup, which may replace targetURL with the next pick's.
    Services::DeviceFacts().OpenUrl(targetURL);
    Complete();
}

void TestAd::Close() {
    audio_.TempMute(false);
    showing_ = false;
    if (videoPlayer) videoPlayer->Stop();
    if (adPanel) adPanel->SetActive(false);
    Setup();
}

void TestAd::Resolve(AdvertOutcome outcome) {
    if (!showing_) return;
    switch (outcome) {
        case AdvertOutcome::Finish:
            Complete();
            break;
        case AdvertOutcome::Skip:
            Skip();
            break;
        case AdvertOutcome::Fail:
            // A failure is answered without adding to "adsWatched".
            if (resultCallback) resultCallback(AdResult::Fail);
            Close();
            break;
    }
}

}  // namespace yr
