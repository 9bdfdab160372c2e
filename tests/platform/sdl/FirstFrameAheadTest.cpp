#include "platform/sdl/FirstFrameAhead.h"

#include <SDL.h>
#include <unistd.h>

#include <filesystem>
#include <vector>

#include "platform/sdl/SdlTestSupport.h"

namespace yr {
namespace {

std::vector<uint32_t> ReadBack(SDL_Renderer* r) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(r, &w, &h);
    std::vector<uint32_t> pixels(static_cast<size_t>(w) * h);
    SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), w * 4);
    return pixels;
}

// A start that kept nothing paints its first frame on another thread before its window is
// open, from the scene as built (before the first step); the frame drawn from it must be the
// one the window would have painted itself, at the sizes a first start meets.
TEST(FirstFrameAheadTest, AFirstFramePaintedAheadIsTheFramePaintedWithout) {
    const auto folder =
        std::filesystem::temp_directory_path() / ("yarrowen-ahead-" + std::to_string(::getpid()));
    for (SDL_Point size : {SDL_Point{540, 960}, SDL_Point{556, 990}, SDL_Point{1280, 720}}) {
        auto firstFrame = [&](bool ahead) {
            std::filesystem::remove_all(folder);
            const PictureCache pictures(folder.string(), "test");
            test::OffscreenGame game(size.x, size.y);
            game.Loop().KeepPicturesIn(pictures);
            if (ahead) {
                FontLibrary fonts;
                FirstFrameAhead painted =
                    FirstFrameAhead::Paint(game.GetScene(), pictures, fonts, size);
                EXPECT_GT(painted.pictures.size(), 10u);
                EXPECT_GT(painted.texts.size(), 5u);
                game.Loop().MakePreloaded(std::move(painted.pictures));
                game.Loop().UsePreloadedTexts(std::move(painted.texts));
            }
            game.Loop().StepAndDraw(1);
            return ReadBack(game.Window().Renderer());
        };
        const std::vector<uint32_t> without = firstFrame(false);
        EXPECT_TRUE(firstFrame(true) == without) << size.x << "x" << size.y;
    }
    std::filesystem::remove_all(folder);
}

// Without a screen to ask, only a kept size can be expected.
TEST(FirstFrameAheadTest, TheKeptSizeIsExpectedWhereNoScreenAnswers) {
    struct Case {
        WindowPlacement kept;
        bool expected;
    };
    WindowPlacement kept;
    kept.rect = {10, 20, 600, 1000};
    kept.known = true;
    WindowPlacement full = kept, maximised = kept, none;
    full.fullScreen = true;
    maximised.maximized = true;
    for (const Case& c :
         {Case{kept, true}, Case{full, false}, Case{maximised, false}, Case{none, false}}) {
        const auto size = FirstFrameAhead::ExpectedSize(c.kept, nullptr);
        ASSERT_EQ(size.has_value(), c.expected);
        if (size) EXPECT_TRUE(size->x == 600 && size->y == 1000);
    }
    EXPECT_TRUE(FirstFrameAhead::NeedsScreen(none));
    EXPECT_TRUE(FirstFrameAhead::NeedsScreen(full));
    EXPECT_FALSE(FirstFrameAhead::NeedsScreen(kept));
}

}  // namespace
}  // namespace yr
