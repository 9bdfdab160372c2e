#pragma once

namespace yr {

// Store keys of analytics, notices and promo codes.
inline constexpr const char* kDayStartKey = "dayStart";
inline constexpr const char* kStagedAnalyticsKey = "stagedAnalytics";
inline constexpr const char* kNotificationBarKey = "notificationBar";
inline constexpr const char* kUsedNotificationsKey = "usedNotifications";
inline constexpr const char* kCheatCodesKey = "cheatCodes";

// Preference: the player's "Share play statistics" answer (1 share, 0 do not, -1 not yet
// answered; absent until the first start, which decides from the save whether to ask).
inline constexpr const char* kShareStatisticsPref = "shareStatistics";

}  // namespace yr
