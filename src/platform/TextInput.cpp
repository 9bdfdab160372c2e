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

size_t TextInput::CharacterCount() const {
    size_t count = 0;
    for (unsigned char byte : text)
        if ((byte & 0xC0) != 0x80) ++count;  // every byte but a continuation starts one
    return count;
}

}  // namespace yr
