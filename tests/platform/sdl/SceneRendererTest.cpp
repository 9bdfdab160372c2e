#include "platform/sdl/SceneRenderer.h"

#include <SDL.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <vector>

#include "platform/ActionRegistry.h"
#include "platform/SlotLocator.h"
#include "platform/sdl/PictureCache.h"
#include "platform/sdl/SdlTestSupport.h"
#include "platform/sdl/TextureCache.h"
#include "foundation/Layout.h"

namespace yr {
namespace {

// The pixels last drawn, read back from the renderer.
class Pixels {
  public:
    explicit Pixels(SDL_Renderer* r) : data_(540 * 960) {
        SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_ARGB8888, data_.data(), 540 * 4);
    }
    // Spread of brightness in a box: a blank area has none.
    // Pixels that differ from another read-back.
    int Differing(const Pixels& other) const {
        int n = 0;
        for (size_t i = 0; i < data_.size(); ++i) n += data_[i] != other.data_[i];
        return n;
    }
    double Spread(const SDL_FRect& box) const {
        double sum = 0, sum2 = 0;
        int n = 0;
        for (int y = static_cast<int>(box.y); y < box.y + box.h; ++y)
            for (int x = static_cast<int>(box.x); x < box.x + box.w; ++x) {
                if (x < 0 || y < 0 || x >= 540 || y >= 960) continue;
                uint32_t p = data_[y * 540 + x];
                double v = ((p >> 16) & 255) + ((p >> 8) & 255) + (p & 255);
                sum += v;
                sum2 += v * v;
                ++n;
            }
        if (n == 0) return 0;
        double mean = sum / n;
        return std::sqrt(std::max(0.0, sum2 / n - mean * mean));
    }

  private:
    std::vector<uint32_t> data_;
};

void ExpectAt(const SDL_FRect& box, Vec2 centre, const std::string& what) {
    EXPECT_NEAR(box.x + box.w / 2, centre.x, 1.0) << what;
    EXPECT_NEAR(box.y + box.h / 2, centre.y, 1.0) << what;
}

TEST(SceneRendererTest, MainScreenDrawsBoardCountersAndBarWhereTheLayoutSays) {
    test::OffscreenGame game;
    game.Loop().StepAndDraw(30);
    Pixels pixels(game.Window().Renderer());
    Scene& scene = game.GetScene();
    SceneRenderer& renderer = game.Loop().Renderer();

    auto* slots = scene.FindObjectOfType<SlotLocator>();
    ASSERT_TRUE(slots);
    ASSERT_EQ(slots->SlotCount(), 20);
    for (int i = 0; i < slots->SlotCount(); ++i) {
        SDL_FRect box;
        ASSERT_TRUE(renderer.LastBox(slots->SlotNode(i), box)) << "slot " << i;
        Vec2 expected{layout::kBoardCenter.x + (i % 4 - 1.5f) * layout::kSlotPitch,
                      layout::kBoardCenter.y + (i / 4 - 2.0f) * layout::kSlotPitch};
        ExpectAt(box, expected, "slot " + std::to_string(i));
        EXPECT_NEAR(box.w, layout::kSlotSize, 1.0);
        EXPECT_GT(pixels.Spread(box), 12.0) << "slot " << i << " is blank";
    }
    struct Part {
        const char* node;
        Vec2 centre;
    };
    for (Part part :
         {Part{"GoldCounter", layout::kGoldCounter}, Part{"GemCounter", layout::kGemCounter},
          Part{"UpgradesButton", layout::BottomButton(0)},
          Part{"ShopsButton", layout::BottomButton(1)}}) {
        Node* node = scene.FindNode(part.node);
        ASSERT_TRUE(node) << part.node;
        SDL_FRect box;
        ASSERT_TRUE(renderer.LastBox(node, box)) << part.node << " was not drawn";
        ExpectAt(box, part.centre, part.node);
        EXPECT_GT(pixels.Spread(box), 12.0) << part.node << " is blank";
    }
    SDL_FRect bar{0, layout::kBottomBarTop, layout::kCanvasWidth, layout::kBottomBarHeight};
    EXPECT_GT(pixels.Spread(bar), 12.0);
}

TEST(SceneRendererTest, DrawingLeavesTheGameAsItWas) {
    test::OffscreenGame game;
    game.Session().Step(10);
    Node* gold = game.GetScene().FindNode("GoldCounter");
    ASSERT_TRUE(gold);
    Vec2 before = gold->position;
    auto order = game.GetScene().DrawOrder().size();
    for (int i = 0; i < 3; ++i) game.Loop().Draw();
    EXPECT_EQ(gold->position, before);
    EXPECT_EQ(game.GetScene().DrawOrder().size(), order);
}

// Drawing only what changed since the frame before must leave the same picture as drawing
// the whole frame, through spawns, ticks, pop-offs and bars moving; a frame where nothing
// changed draws nothing.
TEST(SceneRendererTest, DrawingOnlyTheChangesLeavesTheWholeFramesPicture) {
    test::OffscreenGame game;
    SceneRenderer& renderer = game.Loop().Renderer();
    SDL_Renderer* r = game.Window().Renderer();
    game.Loop().StepAndDraw(30);
    int framesWithChanges = 0;
    for (int frame = 0; frame < 240; ++frame) {
        game.Session().Step(frame % 7 == 0 ? 13 : 1);
        auto changed = renderer.DrawChanges(game.GetScene(), game.Window().View(), 540, 960);
        framesWithChanges += !changed.empty();
        if (frame % 12 != 0) continue;
        Pixels partial(r);
        renderer.PlayLast();
        Pixels whole(r);
        ASSERT_EQ(partial.Differing(whole), 0) << "frame " << frame;
    }
    EXPECT_GT(framesWithChanges, 0);
    renderer.DrawChanges(game.GetScene(), game.Window().View(), 540, 960);
    EXPECT_TRUE(renderer.DrawChanges(game.GetScene(), game.Window().View(), 540, 960).empty());
}

// The frames the window writes itself (plain copies straight into the surface) are the frames
// SDL's software renderer draws: the board with its pop-offs and shadows, and a screen with a
// scrolling list.
TEST(SceneRendererTest, DrawingDirectlyIntoTheSurfaceLeavesTheRenderersPicture) {
    test::OffscreenGame game;
    SceneRenderer& renderer = game.Loop().Renderer();
    SDL_Renderer* r = game.Window().Renderer();
    auto compare = [&](const char* what) {
        renderer.DrawDirectlyInto(nullptr);
        renderer.PlayLast();
        Pixels bySdl(r);
        renderer.DrawDirectlyInto(game.Window().SoftwareSurface());
        renderer.PlayLast();
        Pixels direct(r);
        EXPECT_EQ(direct.Differing(bySdl), 0) << what;
    };
    for (int frame = 0; frame < 5; ++frame) {
        game.Loop().StepAndDraw(frame == 0 ? 120 : 37);
        compare("the board");
    }
    std::vector<ActionArg> none;
    ASSERT_TRUE(ActionRegistry::Global().Invoke("RuneSelectionMenu.Open", none));
    game.Loop().StepAndDraw(60);
    compare("the treat screen");
}

// A start reads the pictures its last first frame drew before its window is open; its first
// frame must be the one it would have painted itself.
TEST(SceneRendererTest, AFirstFrameFromThePicturesReadAheadIsTheFramePaintedWithout) {
    const auto folder = std::filesystem::temp_directory_path() /
                        ("yarrowen-first-frame-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    const PictureCache pictures(folder.string(), "test");
    auto firstFrame = [&](bool readAhead) {
        test::OffscreenGame game;
        game.Loop().KeepPicturesIn(pictures);
        if (readAhead) {
            TextureCache::Preloaded early = TextureCache::LoadFirstFrame(pictures);
            EXPECT_GT(early.size(), 10u);
            game.Loop().UsePreloaded(std::move(early));
        }
        game.Loop().StepAndDraw(1);
        return Pixels(game.Window().Renderer());
    };
    const Pixels painted = firstFrame(false);
    EXPECT_EQ(firstFrame(true).Differing(painted), 0);
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace yr
