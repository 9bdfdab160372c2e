#pragma once
#include <cstddef>
#include <string>
#include <string_view>

#include "platform/Bytes.h"

namespace yr {

// A save file as one line of text, to carry a game to another machine or browser:
// "yarrowen:1:<checksum>:<data>", the version of this form, the CRC-32 of the save's bytes in
// eight hex digits, and those bytes compressed with zlib and written in base64. Reading takes
// back exactly the bytes that were written, or says why it cannot.
class SaveText {
  public:
    static constexpr int kVersion = 1;
    static constexpr std::string_view kMark = "yarrowen";
    // A save line never holds more than the game reads as a save file.
    static constexpr std::size_t kMaxSaveBytes = 16u << 20;

    enum class Problem {
        None,
        Empty,         // nothing was given
        Foreign,       // not a save line of this game
        NewerVersion,  // a later version of the game wrote it
        Damaged,       // cut short, changed or mangled on the way
        TooLarge,      // it unpacks to more than a save file may hold
        NoGame,        // whole, but not a save with entries
    };

    struct Decoded {
        Bytes bytes;
        Problem problem = Problem::None;
        bool Ok() const { return problem == Problem::None; }
    };

    static std::string Encode(ByteView save);
    // Spaces and line breaks anywhere in the text are ignored: a line wrapped by a mail or
    // chat program still reads.
    static Decoded Decode(std::string_view text);
};

}  // namespace yr
