/*
 * Fills a screen with an item's picture and name and opens it with sound and animations, at once
 * or when the popup queue runs the request.
 */
#include "board/NewItemDisplay.h"

#include "platform/Animator.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Node.h"
#include "platform/lang/Translator.h"
#include "shell/AudioManager.h"
#include "shell/PopupQueue.h"

namespace yr {

void NewItemDisplay::ShowNewItem(const std::string& texture, const std::string& itemName) {
    // Both strings are captured by value, since the queue may run this after the caller's own are
    // gone.
    auto show = [this, texture, itemName] {
        if (itemNameText) itemNameText->SetText(Tr(itemName));
        if (objDisplay) objDisplay->sprite = texture;
        Open();
    };
    if (queue)
        queue->Request(this, show);
    else
        show();
}

void NewItemDisplay::Open() {
    // The music dips only while the audio is not muted.
    if (!audio_.Muted()) AudioManager::Fade(kMusicDipSeconds);
    AudioManager::Play("newItem", 0.5f);
    GetNode()->SetActive(true);
    if (itemObject) itemObject->SetActive(true);
    if (itemAnimation) itemAnimation->Play("NewItemObject");
    if (Animator* own = GetAnimator()) own->Play("NewItemUI");
    open = true;
}

void NewItemDisplay::Close() {
    GetNode()->SetActive(false);
    if (itemObject) itemObject->SetActive(false);
    open = false;
}

}  // namespace yr
