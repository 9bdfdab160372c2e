#include "platform/TextInput.h"

namespace yr {

void TextInput::Backspace() {
    // Drop one whole UTF-8 character.
    while (!text.empty()) {
        unsigned char last = static_cast<unsigned char>(text.back());
        text.pop_back();
        if ((last & 0xC0) != 0x80) break;
    }
}

}  // namespace yr
