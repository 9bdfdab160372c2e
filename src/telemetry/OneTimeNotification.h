#pragma once
#include <string>

#include "telemetry/ButtonData.h"

namespace yr {

class Node;

// A notice that can reach the notification bar once in the life of a save.
struct OneTimeNotification {
    std::string id;
    std::string title;
    std::string barText;  // what its button on the bar says
    std::string bodyText;
    bool showSprite = false;
    std::string sprite;
    Node* icon = nullptr;  // its button on the bar
    ButtonData button1;
    ButtonData button2;
};

}  // namespace yr
