#pragma once
#include <string>

#include "platform/Component.h"

namespace yr {

class DailyReward;
class Image;
class Label;
class Node;
class Outline;

// One day of the calendar on the daily reward screen: claimed days carry a check mark, today
// glows, days still ahead are greyed. A tap opens the day's pop-up.
class DailyRewardTile : public Component {
  public:
    void Initialise(const std::string& sprite, const std::string& text, bool ready, bool complete,
                    int tileIndex, DailyReward* controller);
    void Select();

    DailyReward* controllerRef = nullptr;
    Image* icon = nullptr;
    Label* titleText = nullptr;
    Node* checkmark = nullptr;
    Node* grey = nullptr;
    Node* glow = nullptr;
    Outline* outline = nullptr;
    int index = 0;
};

}  // namespace yr
