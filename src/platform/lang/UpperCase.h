#pragma once
#include <string>
#include <string_view>

namespace yr {

// A shown text in capitals, UTF-8 and all: "Schwert der Götter" gives "SCHWERT DER GÖTTER",
// "ß" gives "SS". Covers the Latin letters the shipped languages write.
std::string UpperCase(std::string_view text);

}  // namespace yr
