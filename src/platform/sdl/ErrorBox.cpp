#include "platform/sdl/ErrorBox.h"

#include <SDL.h>

#include <sstream>

namespace yr {

namespace {

// Lines of at most `width` characters, broken at spaces: the box does not wrap, and a long
// path would run off the screen.
std::string Wrapped(const std::string& text, std::size_t width) {
    std::istringstream lines(text);
    std::string line, out;
    while (std::getline(lines, line)) {
        std::istringstream words(line);
        std::string word, current;
        while (words >> word) {
            if (!current.empty() && current.size() + 1 + word.size() > width) {
                out += current + '\n';
                current.clear();
            }
            current += (current.empty() ? "" : " ") + word;
        }
        out += current + '\n';
    }
    if (!out.empty()) out.pop_back();
    return out;
}

}  // namespace

bool ErrorBox::Show(const std::string& title, const std::string& message) {
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(),
                                    Wrapped(message, 64).c_str(), nullptr) == 0;
}

}  // namespace yr
