// Writes the game's icon (the window's) at a size as raw RGBA bytes, for the web page's
// icons: `yarrowen-icon 192 | convert -size 192x192 -depth 8 rgba:- icon-192.png`.
#include <CLI/CLI.hpp>
#include <cstdio>

#include "art/GameSprites.h"
#include "platform/art/SpriteFactory.h"

int main(int argc, char** argv) {
    CLI::App app{"Paints the game's icon as raw RGBA bytes on standard output"};
    int size = 192;
    app.add_option("size", size, "width and height in pixels")->check(CLI::Range(16, 1024));
    CLI11_PARSE(app, argc, argv);
    yr::SpriteFactory factory;
    yr::GameSprites::Register(factory, nullptr);
    const yr::PixelBuffer icon = factory.Make(yr::SpriteFactory::kWindowIcon, size, size);
    if (icon.Width() != size || icon.Height() != size) {
        std::fprintf(stderr, "yarrowen-icon: the icon came out %dx%d\n", icon.Width(),
                     icon.Height());
        return 1;
    }
    const size_t bytes = static_cast<size_t>(icon.Pitch()) * static_cast<size_t>(size);
    return std::fwrite(icon.Data(), 1, bytes, stdout) == bytes ? 0 : 1;
}
