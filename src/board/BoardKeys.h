#pragma once

// The store keys of the board: the board's own settings, and per smithy the id followed by
// a suffix (the board itself is stored under the bare id).
namespace yr::board_keys {

inline constexpr const char* kGlobalMult = "globalMult";
inline constexpr const char* kOfflineMax = "offlineMax";
inline constexpr const char* kModPopoff = "modPopoff";
inline constexpr const char* kPowerSaver = "powerSaver";
inline constexpr const char* kShowBack = "showBack";
inline constexpr const char* kShowRunes = "showRunes";
inline constexpr const char* kSyncIncome = "syncIncome";
inline constexpr const char* kUseScientific = "useScientific";
inline constexpr const char* kTimeLeft = "timeLeft";
inline constexpr const char* kLastShop = "lastShop";              // the smithy a new start opens
inline constexpr const char* kTextSize = "textSize";              // per cent
inline constexpr const char* kPauseMinimised = "pauseMinimised";  // 1: minimised is away
inline constexpr const char* kAllKeys[] = {kGlobalMult, kOfflineMax, kModPopoff,  kPowerSaver,
                                           kShowBack,   kShowRunes,  kSyncIncome, kUseScientific,
                                           kTimeLeft,   kLastShop,   kTextSize,   kPauseMinimised};

inline constexpr const char* kBoard = "";
inline constexpr const char* kLeft = "Left";
inline constexpr const char* kHighestThisRound = "HighestThisRound";
inline constexpr const char* kUnlocked = "Unlocked";
inline constexpr const char* kMax = "Max";
inline constexpr const char* kPaid = "Paid";
inline constexpr const char* kGps = "GPS";
inline constexpr const char* kRunes = "Runes";
inline constexpr const char* kSlotLevels = "SlotLvls";
inline constexpr const char* kAllSuffixes[] = {
    kBoard, kLeft, kHighestThisRound, kUnlocked, kMax, kPaid, kGps, kRunes, kSlotLevels};

}  // namespace yr::board_keys
