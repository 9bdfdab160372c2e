/*
 * Paints one calendar tile from the flags its controller passes in, and hands a tap back to that
 * controller by day index.
 */
#include "rewards/DailyRewardTile.h"

#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Node.h"
#include "platform/Outline.h"
#include "platform/lang/Translator.h"
#include "rewards/DailyReward.h"

namespace yr {

void DailyRewardTile::Initialise(const std::string& sprite, const std::string& text, bool ready,
                                 bool complete, int tileIndex, DailyReward* controller) {
    if (icon) icon->sprite = sprite;
    if (titleText) titleText->SetText(Tr(text));
    index = tileIndex;
    controllerRef = controller;
    if (checkmark) checkmark->SetActive(complete);
    if (outline) outline->visible = ready;
    // Today's tile loses its glow once claimed but keeps the outline, and a claimed past day shows
    // neither glow nor grey.
    if (glow) glow->SetActive(ready && !complete);
    if (grey) grey->SetActive(!ready && !complete);
}

void DailyRewardTile::Select() {
    if (controllerRef) controllerRef->OpenPopup(index);
}

}  // namespace yr
