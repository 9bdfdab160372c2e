// Writes the house adverts' clips (content/clips/*.gif) from the game's own pictures.
#include <CLI/CLI.hpp>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "app/CommandLine.h"
#include "art/GifWriter.h"
#include "art/HouseClips.h"

int main(int argc, char** argv) {
    CLI::App app{"Paints the house adverts' clips as animated GIFs, e.g. into content/clips",
                 "yarrowen-clips"};
    app.footer("Exit codes: 0 done, 2 bad arguments or a clip that cannot be written.");
    yr::CommandLine::AddVersion(app, "yarrowen-clips");
    std::string dir;
    app.add_option("DIR", dir, "Folder to write into")->required();
    if (auto code = yr::CommandLine::Parse(app, argc, argv)) return *code;
    // Creates missing parent folders too, and leaves an existing folder as it is.
    std::filesystem::create_directories(dir);
    for (const std::string& name : yr::HouseClips::Names()) {
        // The whole clip is encoded in memory first, which also gives the size printed below.
        const std::string bytes =
            yr::GifWriter::Encode(yr::HouseClips::Paint(name), yr::HouseClips::kDelayCs);
        const std::string path = dir + "/" + name + ".gif";
        // Binary mode keeps line-end translation from altering the GIF's bytes.
        std::ofstream out(path, std::ios::binary);
        // A stream that failed to open fails here as well, so one test covers both. The first
        // failure ends the run, and clips already written stay.
        if (!(out << bytes)) {
            std::cerr << "cannot write " << path << '\n';
            return yr::CommandLine::kUsageError;
        }
        std::cout << path << ": " << bytes.size() << " bytes\n";
    }
    return 0;
}
