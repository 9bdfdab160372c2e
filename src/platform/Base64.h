#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "platform/Bytes.h"

namespace yr {

// The standard base64 alphabet with "=" padding, as a text line carries bytes.
class Base64 {
  public:
    static std::string Encode(ByteView bytes);
    // The bytes, or nothing when the text is not whole base64 (a character outside the
    // alphabet, a length that is not a multiple of four, padding in the middle).
    static std::optional<Bytes> Decode(std::string_view text);
};

}  // namespace yr
