#pragma once
#include <string>

namespace yr {

// One explanation an information button opens: a picture and a text.
struct TutorialStage {
    std::string id;
    std::string icon;
    std::string bodyText;
};

}  // namespace yr
