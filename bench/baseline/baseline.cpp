// A bare SDL2 program to measure the game's window against: a window of the game's size (540 x
// 960 unless given), cleared, a few rectangles and one line of text each frame, paced to a
// target rate with a deadline. Usage: baseline [FPS [WIDTH HEIGHT]]. Prints "first frame
// presented <microseconds since the epoch>" when YARROWEN_REPORT_FIRST_FRAME is set; ends on a
// window close or SIGTERM.
#include <SDL.h>
#include <SDL_ttf.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

// Setup falls back where it can: arguments that do not parse take the defaults, a missing
// accelerated renderer gives way to the software one, and a missing font only drops the line of
// text.
int main(int argc, char** argv) {
    int fps = argc > 1 ? std::atoi(argv[1]) : 60;
    if (fps <= 0) fps = 60;
    // Width and height count only as a pair: "baseline 60 800" still opens 540 x 960.
    int width = argc > 3 ? std::atoi(argv[2]) : 540, height = argc > 3 ? std::atoi(argv[3]) : 960;
    if (width <= 0 || height <= 0) width = 540, height = 960;
    // Rectangles are laid out for a height of 960; at 1920 the scale is 2, so a side of 70 becomes
    // 140 pixels. The text keeps its size.
    const float scale = height / 960.0f;
    if (SDL_Init(SDL_INIT_VIDEO) != 0 || TTF_Init() != 0) {
        std::fprintf(stderr, "SDL: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window =
        SDL_CreateWindow("Baseline", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                         SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    const char* accel = SDL_GetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION);
    bool software = accel && (std::strcmp(accel, "0") == 0 || std::strcmp(accel, "false") == 0);
    SDL_Renderer* renderer =
        SDL_CreateRenderer(window, -1, software ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_ACCELERATED);
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    TTF_Font* font = TTF_OpenFont("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 30);
    SDL_Texture* text = nullptr;
    int tw = 0, th = 0;
    if (font) {
        SDL_Surface* s =
            TTF_RenderUTF8_Blended(font, "Baseline 12345", SDL_Color{255, 255, 255, 255});
        text = SDL_CreateTextureFromSurface(renderer, s);
        tw = s->w;
        th = s->h;
        SDL_FreeSurface(s);
    }
    bool report = std::getenv("YARROWEN_REPORT_FIRST_FRAME") != nullptr;
    auto period = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::duration<double>(1.0 / fps));
    auto deadline = std::chrono::steady_clock::now();
    bool first = true;
    for (int frame = 0;; ++frame) {
        SDL_Event e;
        // The whole queue is drained before quitting. SDL turns SIGTERM into the same SDL_QUIT
        // event as a window close.
        bool quit = false;
        while (SDL_PollEvent(&e)) quit |= e.type == SDL_QUIT;
        if (quit) break;
        SDL_SetRenderDrawColor(renderer, 0x2A, 0x1D, 0x17, 255);
        SDL_RenderClear(renderer);
        for (int i = 0; i < 6; ++i) {
            // Each rectangle moves down one unit a frame and wraps after 400: with i = 1, frame
            // 379 gives 200 + 399 = 599, and frame 380 gives 200 again.
            SDL_Rect r{static_cast<int>((30 + i * 80) * scale),
                       static_cast<int>((200 + (frame + i * 20) % 400) * scale),
                       static_cast<int>(70 * scale), static_cast<int>(70 * scale)};
            SDL_SetRenderDrawColor(renderer, static_cast<Uint8>(60 + i * 30), 120, 200, 255);
            SDL_RenderFillRect(renderer, &r);
        }
        if (text) {
            SDL_Rect d{width / 2 - tw / 2, 40, tw, th};
            SDL_RenderCopy(renderer, text, nullptr, &d);
        }
        SDL_RenderPresent(renderer);
        if (first && report) {
            // Wall-clock time, so that another process can compare it with its own; the pacing
            // uses the steady clock, which has no shared epoch. The flush sends the line out at
            // once even when stdout is a pipe.
            auto us = std::chrono::duration_cast<std::chrono::microseconds>(
                          std::chrono::system_clock::now().time_since_epoch())
                          .count();
            std::printf("first frame presented %lld\n", static_cast<long long>(us));
            std::fflush(stdout);
        }
        first = false;
        auto now = std::chrono::steady_clock::now();
        deadline += period;
        // The deadline advances by whole periods, so small delays do not add up. At 60 FPS a 20 ms
        // frame is 3.3 ms late and the next one catches up; a 50 ms frame is 33.3 ms late, more
        // than a period, so pacing restarts from now instead of rushing frames.
        if (now - deadline > period) deadline = now;
        std::this_thread::sleep_until(deadline);
    }
    if (text) SDL_DestroyTexture(text);
    if (font) TTF_CloseFont(font);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    TTF_Quit();
    SDL_Quit();
    return 0;
}
