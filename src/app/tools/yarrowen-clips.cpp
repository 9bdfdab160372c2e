// Writes the house adverts' clips (content/clips/*.gif) from the game's own pictures.
#include <CLI/CLI.hpp>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "art/GifWriter.h"
#include "art/HouseClips.h"

int main(int argc, char** argv) {
    CLI::App app{"Paints the house adverts' clips as animated GIFs"};
    std::string dir = "content/clips";
    app.add_option("dir", dir, "folder to write into");
    CLI11_PARSE(app, argc, argv);
    std::filesystem::create_directories(dir);
    for (const std::string& name : yr::HouseClips::Names()) {
        const std::string bytes =
            yr::GifWriter::Encode(yr::HouseClips::Paint(name), yr::HouseClips::kDelayCs);
        std::ofstream(dir + "/" + name + ".gif", std::ios::binary) << bytes;
        std::cout << dir << "/" << name << ".gif: " << bytes.size() << " bytes\n";
    }
    return 0;
}
