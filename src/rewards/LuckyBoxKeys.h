#pragma once

namespace yr {

// The store key of the boxes still waiting behind the one on screen: tiers joined by ",".
inline constexpr const char* kBoxQueueKey = "boxQueue";

}  // namespace yr
