#pragma once

namespace yr {

// The plain activations still to go before the supercharge offer comes again.
inline constexpr const char* kSuperCooldownKey = "superCooldown";

}  // namespace yr
