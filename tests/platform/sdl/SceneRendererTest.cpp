#include "platform/sdl/SceneRenderer.h"

#include <SDL.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <vector>

#include "foundation/Layout.h"
#include "platform/ActionRegistry.h"
#include "platform/SlotLocator.h"
#include "platform/sdl/PictureCache.h"
#include "platform/sdl/SdlTestSupport.h"
#include "platform/sdl/TextureCache.h"

namespace yr {
namespace {

// The pixels last drawn, read back from the renderer.
class Pixels {
  public:
    explicit Pixels(SDL_Renderer* r) {
        SDL_GetRendererOutputSize(r, &width_, &height_);
        data_.resize(static_cast<size_t>(width_) * height_);
        SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_ARGB8888, data_.data(), width_ * 4);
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
                if (x < 0 || y < 0 || x >= width_ || y >= height_) continue;
                uint32_t p = data_[y * width_ + x];
                double v = ((p >> 16) & 255) + ((p >> 8) & 255) + (p & 255);
                sum += v;
                sum2 += v * v;
                ++n;
            }
        if (n == 0) return 0;
        double mean = sum / n;
        return std::sqrt(std::max(0.0, sum2 / n - mean * mean));
    }

    uint32_t At(int x, int y) const { return data_[static_cast<size_t>(y) * width_ + x]; }

  private:
    int width_ = 0, height_ = 0;
    std::vector<uint32_t> data_;
};

// The window sizes a player sees: the canvas's own, scaled down, a large or high-DPI screen,
// and a wide window the wall and bars reach across.
struct WindowSize {
    int width, height;
};
const WindowSize kSizes[] = {{540, 960}, {518, 921}, {1080, 1920}, {1280, 720}};

void DrawDirectlyAndBySdl(WindowSize size);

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
// the whole frame, through spawns, ticks, pop-offs and bars moving, with a screen opened over
// the board halfway; a frame where nothing changed draws nothing.
TEST(SceneRendererTest, DrawingOnlyTheChangesLeavesTheWholeFramesPicture) {
    for (const WindowSize size : kSizes) {
        SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
        test::OffscreenGame game(size.width, size.height);
        SceneRenderer& renderer = game.Loop().Renderer();
        SDL_Renderer* r = game.Window().Renderer();
        auto drawChanges = [&] {
            return renderer.DrawChanges(game.GetScene(), game.Window().View(), size.width,
                                        size.height);
        };
        game.Loop().StepAndDraw(30);
        int framesWithChanges = 0;
        for (int frame = 0; frame < 240; ++frame) {
            game.Session().Step(frame % 7 == 0 ? 13 : 1);
            if (frame == 120) {
                ASSERT_TRUE(ActionRegistry::Global().Invoke("RuneSelectionMenu.Open", {}));
            }
            framesWithChanges += !drawChanges().empty();
            if (frame % 24 != 0) continue;
            Pixels partial(r);
            renderer.PlayLast();
            Pixels whole(r);
            ASSERT_EQ(partial.Differing(whole), 0) << "frame " << frame;
        }
        EXPECT_GT(framesWithChanges, 0);
        drawChanges();
        EXPECT_TRUE(drawChanges().empty());
    }
}

// A node that drew the same for a while is looked at every few frames only: a change the game
// makes to it shows within those few frames, and at once on a frame the player acts in.
TEST(SceneRendererTest, AQuietNodeChangedShowsWithinAFewFramesAndAtOnceWhenThePlayerActs) {
    test::OffscreenGame game;
    SceneRenderer& renderer = game.Loop().Renderer();
    auto drawChanges = [&] {
        game.Session().Step(1);
        return renderer.DrawChanges(game.GetScene(), game.Window().View(), 540, 960);
    };
    game.Loop().StepAndDraw(30);
    Node* button = game.GetScene().FindNode("UpgradesButton");
    ASSERT_TRUE(button);
    Label* caption = button->GetComponentInChildren<Label>();
    ASSERT_TRUE(caption);
    SDL_FRect box;
    auto redrawn = [&](const std::vector<SDL_Rect>& parts) {
        renderer.LastBox(caption->GetNode(), box);
        const SDL_Rect at{static_cast<int>(box.x), static_cast<int>(box.y), static_cast<int>(box.w),
                          static_cast<int>(box.h)};
        for (const SDL_Rect& r : parts)
            if (SDL_HasIntersection(&r, &at)) return true;
        return false;
    };
    // Changed after 90 quiet frames and more: each lands on another frame of the node's turn.
    const int every = static_cast<int>(SceneRenderer::kLookEvery);
    int longest = 0;
    for (int offset = 0; offset < every; ++offset) {
        for (int i = 0; i < 90 + offset; ++i) drawChanges();
        caption->text = "Anvil " + std::to_string(offset);
        int frames = 1;
        while (!redrawn(drawChanges()) && frames < 2 * every) ++frames;
        EXPECT_LE(frames, every) << "offset " << offset;
        longest = std::max(longest, frames);
    }
    EXPECT_GT(longest, 1) << "a quiet node is not looked at every frame";
    for (int i = 0; i < 90; ++i) drawChanges();
    caption->text = "Forge";
    renderer.LookAtEverything();
    EXPECT_TRUE(redrawn(drawChanges())) << "the player's frame shows it at once";
}

// A layout check watches the texts of one frame: it is told of every text drawn, those of
// nodes that would have put back their kept commands too.
TEST(SceneRendererTest, WatchedTextsAreAllToldThoughNothingChanged) {
    test::OffscreenGame game;
    game.Loop().StepAndDraw(30);
    SceneRenderer& renderer = game.Loop().Renderer();
    auto texts = [&] {
        std::vector<std::string> seen;
        renderer.Painter().WatchTexts(
            [&seen](const WidgetPainter::DrawnText& t) { seen.push_back(t.text); });
        renderer.Draw(game.GetScene(), game.Window().View());
        renderer.Painter().WatchTexts(nullptr);
        return seen;
    };
    const std::vector<std::string> first = texts();
    Label* caption = game.GetScene().FindNode("UpgradesButton")->GetComponentInChildren<Label>();
    ASSERT_TRUE(caption);
    EXPECT_NE(std::find(first.begin(), first.end(), caption->text), first.end());
    EXPECT_EQ(texts(), first);
}

// At any window size a picture at rest is painted at the size it is shown and copied as it
// is: after a few frames nothing on the board is scaled by SDL, and a wide window's sides
// show the wall (no letterbox bars), a tall one's top and bottom the bars.
TEST(SceneRendererTest, AtAnySizeNothingAtRestIsScaledAndAWideWindowIsFilledAtItsSides) {
    for (const WindowSize size : kSizes) {
        SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
        test::OffscreenGame game(size.width, size.height);
        game.Loop().StepAndDraw(30);
        for (int i = 0; i < 4; ++i) game.Loop().StepAndDraw(1);
        int scaled = 0;
        for (const DrawList::Command& c : game.Loop().Renderer().Commands())
            scaled += c.kind == DrawList::Command::Kind::Copy && c.resampled;
        EXPECT_EQ(scaled, 0);
        const ViewTransform& view = game.Window().View();
        Pixels pixels(game.Window().Renderer());
        const SDL_FRect side{0, view.outputHeight * 0.4f, std::max(view.offsetX, 1.0f), 40};
        if (view.Wider()) EXPECT_GT(pixels.Spread(side), 6.0) << "bricks beside the game";
        const uint32_t bar = pixels.At(size.width / 2, 0) & 0xFFFFFF;
        if (view.offsetY >= 1.0f) EXPECT_EQ(bar, 0x120C0Au) << "a bar above the game";
    }
}

// The frames the window writes itself (plain copies straight into the surface) are the frames
// SDL's software renderer draws: the board with its pop-offs and shadows, and a screen with a
// scrolling list.
TEST(SceneRendererTest, DrawingDirectlyIntoTheSurfaceLeavesTheRenderersPicture) {
    for (const WindowSize size : kSizes) {
        SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
        DrawDirectlyAndBySdl(size);
    }
}

void DrawDirectlyAndBySdl(WindowSize size) {
    test::OffscreenGame game(size.width, size.height);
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

// A start reads the pictures its last first frame drew, and renders its texts, before its
// window is open; its first frame must be the one it would have painted itself.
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
            FontLibrary fonts;
            TextCache::Preloaded texts = TextCache::RenderFirstFrame(pictures, fonts);
            EXPECT_GT(texts.size(), 5u);
            game.Loop().UsePreloadedTexts(std::move(texts));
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
