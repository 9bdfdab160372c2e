/*
 * Drives the page that shows one item of the current smithy's line. Open, Next and Previous go
 * through SelectIndex, which clamps the index, stores it and refreshes the page from the board:
 * picture, level text, name, lock and arrow buttons. Widgets left null are skipped, so a page with
 * only some of them wired still works.
 */
#include "board/ItemLibrary.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>

#include "board/CenterToObject.h"
#include "board/DragRotate.h"
#include "board/MergeManager.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Node.h"
#include "platform/lang/Translator.h"
#include "platform/lang/UpperCase.h"
#include "shell/AudioManager.h"

namespace yr {
namespace {

void Show(Node* node, bool shown) {
    if (node) node->SetActive(shown);
}

}  // namespace

void ItemLibrary::Open() {
    UIScreen::Open();
    SelectIndex(board_.HighestReached());
    ResetRotation();
}

void ItemLibrary::Close() {
    UIScreen::Close();
    ResetRotation();
}

void ItemLibrary::Next() {
    AudioManager::Play("Click", 1.0f);
    if (currentIndex < board_.GetMaxIndex()) SelectIndex(currentIndex + 1);
}

void ItemLibrary::Previous() {
    AudioManager::Play("Click", 1.0f);
    if (currentIndex > 0) SelectIndex(currentIndex - 1);
}

void ItemLibrary::SelectIndex(int index) {
    int maxIndex = board_.GetMaxIndex();
    if (maxIndex < 0) return;  // a smithy without items has nothing to show
    // A record from a longer line (an older save, changed content) must not page off the end.
    index = std::clamp(index, 0, maxIndex);
    currentIndex = index;
    if (display) display->SetupAtIndex(index, false);
    if (itemPicture) itemPicture->sprite = board_.GetTextureAt(index);
    // Indexes start at 0 and levels at 1: index 2 with a maxIndex of 39 reads "Level 3 of 40".
    if (indexText) indexText->SetText(Tr(kIndexFormat, index + 1, maxIndex + 1));
    ResetRotation();
    bool locked = index > board_.HighestReached();
    Show(lockedIcon, locked);
    // DragRotate sits on the node that takes the drags, so hiding that node also stops a locked
    // item from being spun.
    if (dragRotate) Show(dragRotate->GetNode(), !locked);
    if (nameText)
        nameText->SetText(locked ? Tr(kLockedText)
                                 : Translator::Shown(UpperCase(Tr(board_.GetName(index)))));
    if (prevButton) prevButton->interactable = index > 0;
    if (nextButton) nextButton->interactable = index < maxIndex;
}

void ItemLibrary::ResetRotation() {
    if (dragRotate) dragRotate->ResetRotation();
}

}  // namespace yr
