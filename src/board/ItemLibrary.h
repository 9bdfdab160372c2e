#pragma once
#include <cstdint>

#include "platform/Singleton.h"
#include "platform/lang/Translator.h"
#include "shell/UIScreen.h"

namespace yr {

class Button;
class CenterToObject;
class DragRotate;
class Image;
class Label;
class MergeManager;
class Node;

// Pages through the current smithy's item line, one item at a time with its number ("3/40")
// and its name in capitals; items above the highest one reached show "LOCKED" and a lock.
// The shown item can be spun by dragging (`DragRotate`).
class ItemLibrary : public UIScreen, public SceneInstance<ItemLibrary> {
  public:
    // Which item of the line the page shows, by its level (as the badges count), so that it
    // reads as a place in the line rather than a count of items found.
    static constexpr const char* kIndexFormat = TrMark("Level {0} of {1}");
    static constexpr const char* kLockedText = TrMark("LOCKED");

    explicit ItemLibrary(const MergeManager& board) : board_(board) {}

    CenterToObject* display = nullptr;  // a display tile holding the shown index
    Node* lockedIcon = nullptr;
    DragRotate* dragRotate = nullptr;
    Image* itemPicture = nullptr;  // the item picture
    Label* indexText = nullptr;
    Label* nameText = nullptr;
    Button* prevButton = nullptr;
    Button* nextButton = nullptr;
    std::int32_t currentIndex = 0;

    void Awake() override { RegisterInstance(this); }

    // Opens on the highest item reached.
    void Open() override;
    void Close() override;
    void Next();
    void Previous();
    // Shows item `index` (kept within the current line).
    void SelectIndex(int index);

  private:
    void ResetRotation();
    const MergeManager& board_;
};

}  // namespace yr
