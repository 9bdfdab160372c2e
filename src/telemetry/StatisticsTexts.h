#pragma once
#include <string>

#include "platform/lang/Translator.h"

namespace yr {

// What the statistics screen says, in English: its headings, the name of each row, and the forms of
// the time played and the best item. Numbers come in through numbered places.
struct StatisticsTexts {
    std::string title = TrMark("Statistics");
    std::string thisRun = TrMark("This run");
    std::string allTime = TrMark("All time");
    std::string none = "\u2013";  // where a figure is not kept, or nothing was made yet
    std::string goldEarned = TrMark("Gold earned");
    std::string goldSpent = TrMark("Gold spent");
    std::string gemsEarned = TrMark("Gems earned");
    std::string gemsSpent = TrMark("Gems spent");
    std::string merges = TrMark("Merges");
    std::string upgrades = TrMark("Upgrades bought");
    std::string boosts = TrMark("Boosts");
    std::string superBoosts = TrMark("Super boosts");
    std::string luckyBoxes = TrMark("Lucky boxes");
    std::string adsWatched = TrMark("Videos watched");
    std::string resets = TrMark("Resets");
    std::string timePlayed = TrMark("Time played");
    std::string bestItem = TrMark("Best item");
    std::string days = TrMark("{0}d {1}h");
    std::string hours = TrMark("{0}h {1}m");
    std::string minutes = TrMark("{0}m {1}s");
    std::string item = TrMark("{0}\nlevel {1}");  // the item's name and its level
};

}  // namespace yr
