/*
 * Formats seconds as text, with minutes wrapping at the hour: 3725 gives "02:05".
 */
#include "rewards/FormatMMSS.h"

#include <fmt/format.h>

namespace yr {

std::string FormatMMSS(std::int64_t seconds) {
    if (seconds < 0) seconds = 0;
    return fmt::format("{:02}:{:02}", (seconds / 60) % 60, seconds % 60);
}

}  // namespace yr
