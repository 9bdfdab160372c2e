#pragma once
#include <functional>
#include <vector>

namespace yr {

class CenterToObject;
class DeleteItemScreen;
class Image;
class Label;
class MergeSlides;
class NewItemDisplay;
class Node;
class ParticleEmitter;
class Popoff;
class ProgressBar;
class Pulsar;
class Toggle;

// The board's parts of the scene, as its features build them; any may be null.
struct BoardView {
    std::vector<CenterToObject*> slots;
    // The tile that shows one item on the upgrade screen and in the slot menu.
    CenterToObject* displayObj = nullptr;
    MergeSlides* slides = nullptr;  // shows the clean-up merges as slides
    ParticleEmitter* mergeEffect = nullptr;
    ParticleEmitter* gemEffect = nullptr;
    Image* gemSprite = nullptr;
    ProgressBar* countdownSlider = nullptr;  // the spawn bar
    Pulsar* incomeDisplay = nullptr;
    Label* incomeStyleText = nullptr;
    Label* incomeStyleMeaning = nullptr;  // what the pop-off style does, beside its button
    Label* globalMod = nullptr;
    Label* offlineTime = nullptr;
    Image* backgroundImage = nullptr;
    Node* backgroundObject = nullptr;  // hidden by "hide background"
    Image* overlay = nullptr;          // the fade between smithies
    Node* resetButton = nullptr;       // the prestige heart
    // Makes the pop-off label of one slot under `popoffParent`.
    std::function<Popoff*(Node* parent, int slotIndex)> popoffTemplate;
    Node* popoffParent = nullptr;
    NewItemDisplay* newItemScreen = nullptr;
    DeleteItemScreen* deleteScreen = nullptr;
    // The game settings' switches, shown as the stored options say.
    Toggle* scientificToggle = nullptr;
    Toggle* popoffToggle = nullptr;
    Toggle* backgroundToggle = nullptr;
    Toggle* runeToggle = nullptr;
    Toggle* syncToggle = nullptr;
    Toggle* powerSaverToggle = nullptr;
};

}  // namespace yr
