// The bare SDL2 web program the browser version is measured against: the same SDL build,
// the same software renderer, a canvas of the same size at the page's pixels, and a frame
// of a background and twenty tiles drawn and presented on every animation frame.
#include <SDL.h>
#include <emscripten.h>
#include <emscripten/html5.h>

#include <cmath>
#include <cstdio>

namespace {

SDL_Renderer* renderer = nullptr;
int width = 0, height = 0, frame = 0;

void Step() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
    }
    SDL_SetRenderDrawColor(renderer, 60, 40, 30, 255);
    SDL_RenderClear(renderer);
    const int tile = width / 5;
    for (int i = 0; i < 20; ++i) {
        const int x = (i % 4) * tile + tile / 2, y = (i / 4) * tile + height / 5;
        SDL_SetRenderDrawColor(renderer, 90 + (frame + i * 7) % 100, 70, 50, 255);
        SDL_Rect r{x, y, tile * 9 / 10, tile * 9 / 10};
        SDL_RenderFillRect(renderer, &r);
    }
    SDL_RenderPresent(renderer);
    if (frame++ == 0) {
        std::printf("first frame presented\n");
        EM_ASM({ window.yarrowenFirstFrame = performance.now(); });
    }
}

}  // namespace

int main() {
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    double cssWidth = 0, cssHeight = 0;
    emscripten_get_element_css_size("#canvas", &cssWidth, &cssHeight);
    const double ratio = emscripten_get_device_pixel_ratio();
    width = static_cast<int>(std::lround(cssWidth * ratio));
    height = static_cast<int>(std::lround(cssHeight * ratio));
    SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                                          width, height, 0);
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    // As the game does: the first frame drawn at once, the next ones at animation frames.
    emscripten_set_main_loop(&Step, 0, 0);
    Step();
    return 0;
}
