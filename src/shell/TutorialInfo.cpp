/*
 * Indexes the configured stages by id on waking, then opens one shared pop-up and fills it with
 * the stage asked for.
 */
#include "shell/TutorialInfo.h"

#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/lang/Translator.h"
#include "shell/UIScreen.h"

namespace yr {

void TutorialInfo::Awake() {
    RegisterInstance(this);
    // emplace keeps the first stage of an id and ignores a later one.
    for (const TutorialStage& stage : tutorialStages) tutorialDictionary.emplace(stage.id, stage);
}

void TutorialInfo::OpenPopup(const std::string& id) {
    auto it = tutorialDictionary.find(id);
    if (it == tutorialDictionary.end()) return;
    if (popup) popup->Open();
    if (bodyText) bodyText->SetText(Tr(it->second.bodyText));
    if (iconImage) iconImage->sprite = it->second.icon;
}

}  // namespace yr
