#pragma once

namespace yr {

// Preferences kept by the options screen: the reminders switch (2 when absent, on) and the
// one-time Discord reward (1 once paid).
inline constexpr const char* kNotificationsEnabledPref = "notificationsEnabled";
inline constexpr const char* kDiscordRewardPref = "discordRew";

}  // namespace yr
