#include "platform/sdl/SdlClipboard.h"

#include <SDL.h>

namespace yr {

bool SdlClipboard::SetText(const std::string& text) {
    return SDL_SetClipboardText(text.c_str()) == 0;
}

std::string SdlClipboard::GetText() {
    char* text = SDL_GetClipboardText();  // an empty text, never null, when there is none
    std::string out = text ? text : "";
    SDL_free(text);
    return out;
}

}  // namespace yr
