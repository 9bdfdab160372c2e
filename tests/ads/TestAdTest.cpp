/*
 * Exercises the house advert: its clip is fetched from a file or a local HTTP server, shown behind
 * a locked close button, and answered to the caller as watched or failed. Small GIFs built in
 * memory serve as clips, and decoders swapped into the services decide when frames and pictures
 * arrive. Server, decoder and content are set up before the game, which needs them for its first
 * load. Readiness is awaited by stepping frames against wall time, while the countdown is checked
 * in game time.
 */
#include "ads/TestAd.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <thread>

#include <fstream>
#include "ads/AdHub.h"
#include "ads/AdTestContent.h"
#include "foundation/StatTracker.h"
#include "harness/GameHarness.h"
#include "helpers/LocalServer.h"
#include "platform/Button.h"
#include "platform/DeviceInfo.h"
#include "platform/Image.h"
#include "platform/Services.h"
#include "platform/VideoPlayer.h"
#include "shell/AudioManager.h"
#include "shell/SoundPlayer.h"

namespace yr {
namespace {

// An animated GIF of `frames` 1 × 1 frames, each shown for 0.1 s.
std::string TinyGif(int frames) {
    std::string g = "GIF89a";
    // The lengths are given because the literals contain zero bytes, at which a string built from
    // the bare pointer would end.
    g += std::string("\x01\x00\x01\x00\x80\x00\x00", 7);
    g += std::string("\x00\x00\x00\xff\xff\xff", 6);
    for (int i = 0; i < frames; ++i) {
        g += std::string("\x21\xf9\x04\x00\x0a\x00\x00\x00", 8);
        g += std::string("\x2c\x00\x00\x00\x00\x01\x00\x01\x00\x00", 10);
        g += std::string("\x02\x02\x44\x01\x00", 5);
    }
    return g + "\x3b";
}

// Serves the clip on 127.0.0.1 until stopped.
class ClipServer : public test::LocalServer {
  public:
    ClipServer()
        : LocalServer([](httplib::Server& s) {
              s.Get("/clip.gif", [](const httplib::Request&, httplib::Response& res) {
                  // Twenty frames of 0.1 s make a clip of two seconds, which the countdown checks
                  // below rely on.
                  res.set_content(TinyGif(20), "image/gif");
              });
          }) {}
    std::string Url() const { return LocalServer::Url("/clip.gif"); }
};

// Steps frames until the condition holds, for at most a few seconds of wall time.
template <class F>
bool StepUntil(test::GameHarness& game, F done) {
    // The limit is in real time because a download does not follow the game's clock, however many
    // frames are stepped.
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!done() && std::chrono::steady_clock::now() < until) {
        game.Step(1);
        // The pause leaves the fetch time to get on; without it the loop would race through game
        // frames while waiting.
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // Asked once more, so a condition met by the last step counts even when the time has run out.
    return done();
}

TEST(TestAdTest, AClipFromALocalServerPlaysAndCompleteIsAWatchedAdvert) {
    ClipServer server;
    test::ExtraContent content({{"ads", test::AdsJson(-1, -1, -1, 1, server.Url())}});
    test::GameHarness game(content.Dir());
    auto* house = game.Find<TestAd>();
    ASSERT_TRUE(StepUntil(game, [&] { return house->AdReady(); }));
    EXPECT_EQ(house->videoPlayer->FrameCount(), 20);

    // Starts as the opposite of what is expected, so only the callback can make the check pass;
    // the counter catches a second answer.
    AdResult result = AdResult::Fail;
    int answers = 0;
    AdHub::Instance()->ShowAd([&](AdResult r) {
        result = r;
        ++answers;
    });
    auto* audio = game.Find<AudioManager>();
    EXPECT_TRUE(house->adPanel->ActiveInHierarchy());
    EXPECT_FALSE(house->closeButton->interactable) << "locked while the clip plays";
    ASSERT_TRUE(audio && audio->audioSource);
    EXPECT_TRUE(audio->audioSource->Mute()) << "the game is silent while the advert plays";
    // One second into a two-second clip the fill should be near 0.5; the bounds of 0.3 and 0.8
    // leave room for the frame on which it starts.
    game.Advance(1.0);
    const float halfway = house->closeFill->fillAmount;
    EXPECT_GT(halfway, 0.3f);
    EXPECT_LT(halfway, 0.8f);
    // Now 2.5 seconds in, past the clip's end: the fill is full and the button unlocks.
    game.Advance(1.5);
    EXPECT_FLOAT_EQ(house->closeFill->fillAmount, 1.0f);
    EXPECT_TRUE(house->closeButton->interactable);
    // Closing fetches the next clip at once: with the server gone it cannot come.
    server.Stop();
    game.Click("HouseAdvertClose");
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(result, AdResult::Success);
    EXPECT_EQ(game.Find<StatTracker>()->GetStat("adsWatched"), 1);
    EXPECT_FALSE(house->adPanel->ActiveInHierarchy());
    EXPECT_FALSE(audio->audioSource->Mute()) << "sound given back";

    game.Advance(1.0);
    // Waits for the load to end, since AdReady would also be false while a clip was still on its
    // way.
    EXPECT_TRUE(StepUntil(game, [&] { return !house->videoPlayer->Loading(); }));
    EXPECT_FALSE(house->AdReady());
    EXPECT_FALSE(AdHub::Ready());
    // The result still holds Success from the first advert, so Fail can only come from this call.
    house->ShowAd([&](AdResult r) { result = r; });
    EXPECT_EQ(result, AdResult::Fail) << "answered at once";
}

// The window's decoder works beside the game: the clip comes in on a later frame, whole.
class DecoderBesideTheGame : public GifTimingDecoder {
  public:
    bool DecodesBesideTheGame() const override { return true; }
};

// A test's own clip decoder; the one before comes back when the test ends, however it ends.
class WithClipDecoder {
  public:
    // The current decoder is taken in the initialiser, before the body replaces it, and the shared
    // pointer keeps it alive until it is put back.
    explicit WithClipDecoder(std::shared_ptr<ClipDecoder> decoder) : before_(Services::Clips()) {
        Services::SetClipDecoder(std::move(decoder));
    }
    ~WithClipDecoder() { Services::SetClipDecoder(before_); }
    // Not copyable, since a copy would put the old decoder back as soon as the first of the two
    // ended.
    WithClipDecoder(const WithClipDecoder&) = delete;
    WithClipDecoder& operator=(const WithClipDecoder&) = delete;

  private:
    std::shared_ptr<ClipDecoder> before_;
};

TEST(TestAdTest, AClipDecodedBesideTheGameIsReadyOnALaterFrame) {
    ClipServer server;
    // Declared before the game and so destroyed after it: the game never outlives the decoder it
    // was started with.
    WithClipDecoder decoder(std::make_shared<DecoderBesideTheGame>());
    test::ExtraContent content({{"ads", test::AdsJson(-1, -1, -1, 1, server.Url())}});
    test::GameHarness game(content.Dir());
    auto* house = game.Find<TestAd>();
    EXPECT_TRUE(StepUntil(game, [&] { return house->AdReady(); }));
    EXPECT_EQ(house->videoPlayer->FrameCount(), 20);
}

// The window's decoder leaves a clip's pictures until it plays: a prepared clip holds none,
// playing decodes them beside the game (under a new generation, so that the frames shown
// blank meanwhile are not kept as its pictures), and closing the advert lets them go.
class PicturesWhenPlayed : public DecoderBesideTheGame {
  public:
    std::shared_ptr<Clip> Decode(const std::string& bytes) override {
        std::shared_ptr<Clip> clip = DecoderBesideTheGame::Decode(bytes);
        // A clip that could not be decoded is passed on as null, with no pictures to promise.
        if (clip) {
            const int frames = clip->FrameCount();
            // Captures the frame count and not the clip: a clip holding a function that holds the
            // clip would never be freed.
            clip->decodePictures = [frames] {
                return std::vector<PixelBuffer>(frames, PixelBuffer(2, 2));
            };
        }
        return clip;
    }
};

TEST(TestAdTest, AClipsPicturesAreDecodedWhenItPlaysAndLetGoWhenItCloses) {
    ClipServer server;
    WithClipDecoder decoder(std::make_shared<PicturesWhenPlayed>());
    test::ExtraContent content({{"ads", test::AdsJson(-1, -1, -1, 1, server.Url())}});
    test::GameHarness game(content.Dir());
    auto* house = game.Find<TestAd>();
    ASSERT_TRUE(StepUntil(game, [&] { return house->AdReady(); }));
    VideoPlayer& player = *house->videoPlayer;
    EXPECT_FALSE(player.FramePicture());
    const int generation = player.Generation();
    house->ShowAd([](AdResult) {});
    EXPECT_TRUE(StepUntil(game, [&] { return player.FramePicture() != nullptr; }));
    EXPECT_EQ(player.Generation(), generation + 1);
    // The GIF's own frames are 1 pixel wide, so a width of 2 shows that the picture came from
    // decodePictures.
    EXPECT_EQ(player.FramePicture()->Width(), 2);
    player.Stop();
    EXPECT_FALSE(player.FramePicture());
}

TEST(TestAdTest, OfflineOrAMissingFileIsNeverReady) {
    test::ExtraContent content({{"ads", test::AdsJson(-1, -1, -1, 1, "no-such-clip.gif")}});
    test::GameHarness game(content.Dir());
    game.Step(5);
    EXPECT_FALSE(game.Find<TestAd>()->AdReady());
}

TEST(TestAdTest, TheStoreLinkOpensAndCountsAsWatched) {
    // A bare file name is found in the content folder, where the clip is written before the game
    // starts.
    test::ExtraContent content({{"ads", test::AdsJson(-1, -1, -1, 1, "clip.gif")}});
    { std::ofstream(content.Dir() + "/clip.gif", std::ios::binary) << TinyGif(3); }
    test::GameHarness game(content.Dir());
    auto* house = game.Find<TestAd>();
    ASSERT_TRUE(StepUntil(game, [&] { return house->AdReady(); }));
    AdResult result = AdResult::Fail;
    house->ShowAd([&](AdResult r) { result = r; });
    // Three frames last 0.3 seconds, so the clip has run its length when the link is clicked.
    game.Advance(0.5);
    game.Click("HouseAdvertGet");
    EXPECT_EQ(result, AdResult::Success);
    // The pointer form of the cast gives null for any other device, which the next check reports
    // instead of crashing.
    auto* device = dynamic_cast<StandInDeviceInfo*>(&Services::DeviceFacts());
    ASSERT_TRUE(device);
    EXPECT_EQ(device->openedUrls, std::vector<std::string>{"https://example.test/game"});

    // Waits for the next clip to be ready, so that going offline is the only thing that can make
    // AdReady false.
    ASSERT_TRUE(StepUntil(game, [&] { return house->AdReady(); }));
    device->reachable = false;  // offline: a prepared clip is not enough
    EXPECT_FALSE(house->AdReady());
    house->ShowAd([&](AdResult r) { result = r; });
    EXPECT_EQ(result, AdResult::Fail);
    device->reachable = true;
}

}  // namespace
}  // namespace yr
