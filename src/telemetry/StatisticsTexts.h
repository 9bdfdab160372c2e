#pragma once
#include <string>

namespace yr {

// What the statistics screen says: its headings, the name of each row, and the forms of the
// time played and the best item. Numbers come in through numbered places.
struct StatisticsTexts {
    std::string title = "Statistics";
    std::string thisRun = "This run";
    std::string allTime = "All time";
    std::string none = "\u2013";  // where a figure is not kept, or nothing was made yet
    std::string goldEarned = "Gold earned";
    std::string goldSpent = "Gold spent";
    std::string gemsEarned = "Gems earned";
    std::string gemsSpent = "Gems spent";
    std::string merges = "Merges";
    std::string upgrades = "Upgrades bought";
    std::string boosts = "Boosts";
    std::string superBoosts = "Super boosts";
    std::string luckyBoxes = "Lucky boxes";
    std::string adsWatched = "Videos watched";
    std::string resets = "Resets";
    std::string timePlayed = "Time played";
    std::string bestItem = "Best item";
    std::string days = "{0}d {1}h";
    std::string hours = "{0}h {1}m";
    std::string minutes = "{0}m {1}s";
    std::string item = "{0}\nlevel {1}";  // the item's name and its level
};

}  // namespace yr
