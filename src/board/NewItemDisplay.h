#pragma once
#include <string>

#include "platform/Singleton.h"
#include "shell/UIScreen.h"

namespace yr {

class Animator;
class AudioManager;
class Image;
class Label;
class Node;
class PopupQueue;

// The screen that celebrates a new highest item: its picture bounces in ("NewItemObject"), the
// panel pops up ("NewItemUI") with the item's name, "newItem" sounds and the music dips.
// Closed with its own button. With a queue, it waits for its turn there: it comes by itself,
// often during auto-merge, and must not take a touch meant for something else.
class NewItemDisplay : public UIScreen, public SceneInstance<NewItemDisplay> {
  public:
    static constexpr float kMusicDipSeconds = 1.5f;

    explicit NewItemDisplay(const AudioManager& audio) : audio_(audio) {}

    Animator* itemAnimation = nullptr;  // animator of the item picture
    Node* itemObject = nullptr;         // holds the item picture
    Image* objDisplay = nullptr;        // shows the item's texture
    Label* itemNameText = nullptr;
    PopupQueue* queue = nullptr;

    void Awake() override { RegisterInstance(this); }

    // Shows the item (texture id and name) and opens the screen, or has the queue open it;
    // a newer item while it waits takes the older one's place.
    void ShowNewItem(const std::string& texture, const std::string& itemName);
    // Opening again while open shows the newer item with its sound and animations again.
    void Open() override;
    void Close() override;

  private:
    const AudioManager& audio_;
};

}  // namespace yr
