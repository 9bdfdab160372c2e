#pragma once
#include <map>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Singleton.h"
#include "shell/TutorialStage.h"

namespace yr {

class Image;
class Label;
class UIScreen;

// Opens the small explanation pop-ups of the information buttons, by the stage's id.
class TutorialInfo : public Component, public SceneInstance<TutorialInfo> {
  public:
    void Awake() override;

    // Nothing for an id without a stage.
    void OpenPopup(const std::string& id);
    bool HasStage(const std::string& id) const { return tutorialDictionary.count(id) > 0; }

    std::vector<TutorialStage> tutorialStages;
    std::map<std::string, TutorialStage> tutorialDictionary;
    UIScreen* popup = nullptr;
    Label* bodyText = nullptr;
    Image* iconImage = nullptr;
};

}  // namespace yr
