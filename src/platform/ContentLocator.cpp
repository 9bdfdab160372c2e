/*
 * Works out where the content folder is from the program's own path. Find goes through the list
 * from Places and takes the first folder holding the marker file; NotFoundMessage builds the same
 * list again to tell the player where it looked.
 */
#include "platform/ContentLocator.h"

#include <filesystem>

namespace yr {
namespace {

namespace fs = std::filesystem;

// Every content folder has this file; a folder without it is not the game's content.
constexpr const char* kMarker = "smithies.json";

}  // namespace

std::string ContentLocator::ProgramPath() {
    std::error_code ec;
    fs::path exe = fs::canonical("/proc/self/exe", ec);
    return ec ? std::string() : exe.string();
}

std::vector<std::string> ContentLocator::Places(const std::string& program) {
    std::vector<std::string> places;
    if (!program.empty()) {
        // For /opt/game/bin/play this gives /opt/game/bin/content, then
        // /opt/game/share/yarrowen/content.
        const fs::path dir = fs::path(program).parent_path();
        places.push_back((dir / "content").string());
        places.push_back((dir.parent_path() / "share/yarrowen/content").string());
    }
    places.push_back(YARROWEN_INSTALLED_CONTENT_DIR);
    return places;
}

// A folder that was given is returned without a look for the marker, so a mistyped one is not
// quietly replaced by another.
std::string ContentLocator::Find(const std::string& given) {
    if (!given.empty()) return given;
    std::error_code ec;
    for (const std::string& place : Places(ProgramPath()))
        if (fs::is_regular_file(fs::path(place) / kMarker, ec)) return place;
    return "";
}

std::string ContentLocator::NotFoundMessage() {
    std::string looked;
    for (const std::string& place : Places(ProgramPath()))
        looked += (looked.empty() ? "" : ", ") + place;
    return "cannot find the game's content (looked in " + looked + "); give --content DIR";
}

}  // namespace yr
