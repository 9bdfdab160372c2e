#pragma once

namespace yr {

// Store keys of analytics, notices and promo codes.
inline constexpr const char* kDayStartKey = "dayStart";
inline constexpr const char* kStagedAnalyticsKey = "stagedAnalytics";
inline constexpr const char* kNotificationBarKey = "notificationBar";
inline constexpr const char* kUsedNotificationsKey = "usedNotifications";
inline constexpr const char* kCheatCodesKey = "cheatCodes";

// Preference: the player's "Share play statistics" switch (1 on, 0 off; on when absent).
inline constexpr const char* kShareStatisticsPref = "shareStatistics";

}  // namespace yr
