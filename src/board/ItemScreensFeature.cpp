/*
 * Builds the item screens and wires them to the objects that run them. ItemScreensFeature::Build
 * fetches the shared services, lets one helper build each screen, provides the screens to other
 * features and then fills the empty places of the board's view. The helpers create the nodes and
 * store pointers to them in the screen, which fills in texts and pictures later. This has to
 * happen before MergeManager::Awake, which reads the pop-off parent and template from that view.
 */
#include <functional>
#include <string>

#include "board/ItemScreensFeature.h"

#include "board/CenterToObject.h"
#include "board/DeleteItemScreen.h"
#include "board/DragRotate.h"
#include "board/ItemLibrary.h"
#include "board/MergeManager.h"
#include "board/NewItemDisplay.h"
#include "board/Popoff.h"
#include "board/Pulsar.h"
#include "foundation/CurrencyController.h"
#include "foundation/Layout.h"
#include "platform/Animator.h"
#include "platform/BuildContext.h"
#include "platform/Button.h"
#include "platform/Content.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Scene.h"
#include "shell/AudioManager.h"
#include "shell/HudBar.h"
#include "shell/PopupQueue.h"
#include "shell/ScreenStack.h"
#include "shell/WidgetFactory.h"

namespace yr {

namespace {

using namespace widgets;

constexpr float kPopoffsZ = 40.0f;  // above the board, below every screen
constexpr Color kGold{1.0f, 0.86f, 0.3f, 1.0f};
constexpr Vec2 kHalfButton{190.0f, 70.0f};
constexpr Vec2 kArrowButton{90.0f, 90.0f};
constexpr Vec2 kItemPicture{260.0f, 260.0f};

// ---- Screens ----

NewItemDisplay* BuildNewItemScreen(Scene& scene, Node* screens, const AudioManager& audio) {
    // MakeScreen sets this to the panel it creates, and the widgets below hang under it.
    Node* panel = nullptr;
    auto* screen =
        MakeScreen<NewItemDisplay>(scene, screens, "NewItemScreen", {440.0f, 560.0f}, panel, audio);
    auto* title = MakeText(scene, "NewItemTitle", panel, {0.0f, -220.0f}, {400.0f, 56.0f},
                           "New item!", 40.0f);
    title->bold = true;
    title->color = kGold;
    // One node carries both the picture and its animator, and the screen also keeps the node
    // itself as itemObject.
    Node* item = MakeNode(scene, "NewItemObject", panel, {0.0f, -20.0f}, kItemPicture);
    screen->objDisplay = item->AddComponent<Image>();
    screen->itemAnimation = item->AddComponent<Animator>();
    screen->itemObject = item;
    screen->itemNameText =
        MakeText(scene, "NewItemName", panel, {0.0f, 150.0f}, {400.0f, 48.0f}, "", 32.0f);
    // The button's action holds a plain pointer to the screen, so the screen must live as long as
    // the button can be pressed. The same goes for the buttons of the other two screens.
    MakeButton(scene, "NewItemCloseButton", panel, {0.0f, 225.0f}, kHalfButton, "Great!", [screen] {
        AudioManager::Play("Click", 1.0f);
        screen->Close();
    });
    return screen;
}

DeleteItemScreen* BuildDeleteScreen(Scene& scene, Node* screens, MergeManager& board) {
    Node* panel = nullptr;
    auto* screen = MakeScreen<DeleteItemScreen>(scene, screens, "DeleteItemScreen",
                                                {440.0f, 320.0f}, panel, board);
    screen->displayText =
        MakeText(scene, "DeleteItemText", panel, {0.0f, -50.0f}, {400.0f, 150.0f}, "", 26.0f);
    // With centres at -105 and 105 and a width of 190, the two buttons span -200 to -10 and 10 to
    // 200, which leaves a gap of 20 between them inside the 440 wide panel.
    MakeButton(scene, "DeleteConfirmButton", panel, {-105.0f, 95.0f}, kHalfButton, "Delete",
               [screen] { screen->Delete(); });
    MakeButton(scene, "DeleteCancelButton", panel, {105.0f, 95.0f}, kHalfButton, "Keep",
               [screen] { screen->Close(); });
    return screen;
}

// The picture turns inside the spin area; the display tile only carries the shown index.
void BuildLibraryItem(Scene& scene, Node* panel, ItemLibrary* library, MergeManager& board) {
    Node* area = MakeNode(scene, "LibraryItemSpin", panel, {0.0f, -40.0f}, {380.0f, 320.0f});
    // The area takes the drags, not the picture. At 380 by 320 it is larger than the 260 by 260
    // picture, so a drag may also start beside the item.
    area->raycastTarget = true;
    Node* picture = MakeNode(scene, "LibraryItemPicture", area, {0.0f, 0.0f}, kItemPicture);
    library->itemPicture = picture->AddComponent<Image>();
    auto* spin = area->AddComponent<DragRotate>();
    // Only the picture turns; the area that receives the drag stays still.
    spin->target = picture;
    library->dragRotate = spin;
    // The lock hangs under the panel and not under the spin area, at the same position.
    // ItemLibrary::SelectIndex hides the whole area for a locked item, and a lock inside it would
    // vanish too.
    Node* lock = MakeNode(scene, "LibraryLockedIcon", panel, {0.0f, -40.0f}, {120.0f, 120.0f});
    lock->AddComponent<Image>()->sprite = "icon_lock";
    // Starts hidden; SelectIndex decides on each page whether it shows.
    lock->SetActive(false);
    library->lockedIcon = lock;
    // The tile has no size because nothing of it needs to be seen. It is marked as a display
    // before the library gets it, so SelectIndex calls SetupAtIndex on a tile that is already one.
    auto* tile = MakeNode(scene, "LibraryDisplayTile", panel, {0.0f, 0.0f}, {0.0f, 0.0f})
                     ->AddComponent<CenterToObject>(board);
    tile->SetAsDisplay();
    library->display = tile;
}

ItemLibrary* BuildItemLibrary(Scene& scene, Node* screens, MergeManager& board) {
    Node* panel = nullptr;
    auto* library = MakeScreen<ItemLibrary>(scene, screens, "ItemLibraryScreen", layout::kPanelSize,
                                            panel, board);
    MakeText(scene, "LibraryTitle", panel, {0.0f, -310.0f}, {400.0f, 56.0f}, "Item Library", 36.0f);
    // Index and name labels start empty, since SelectIndex writes both whenever a page is shown.
    library->indexText =
        MakeText(scene, "LibraryIndexLabel", panel, {0.0f, -255.0f}, {400.0f, 40.0f}, "", 24.0f);
    BuildLibraryItem(scene, panel, library, board);
    library->nameText =
        MakeText(scene, "LibraryNameLabel", panel, {0.0f, 160.0f}, {420.0f, 50.0f}, "", 28.0f);
    library->nameText->bold = true;
    // Unlike the close button, the arrows are kept in the library, because SelectIndex switches
    // them off at the two ends of the line.
    library->prevButton = MakeButton(scene, "LibraryPrevButton", panel, {-150.0f, 240.0f},
                                     kArrowButton, "<", [library] { library->Previous(); });
    library->nextButton = MakeButton(scene, "LibraryNextButton", panel, {150.0f, 240.0f},
                                     kArrowButton, ">", [library] { library->Next(); });
    MakeButton(scene, "LibraryCloseButton", panel, {0.0f, 300.0f}, kHalfButton, "Close",
               [library] { library->Close(); });
    return library;
}

// ---- Labels of the main screen ----

// The income label of the top bar, hidden until a second has brought income.
Pulsar* BuildIncomeLabel(Scene& scene) {
    Node* node =
        MakeNode(scene, "IncomeLabel", nullptr, layout::kIncomeLabel, layout::kIncomeLabelSize);
    node->z = 5.0f;
    auto* label = node->AddComponent<Label>();
    label->fontSize = 26.0f;
    label->color = kGold;
    auto* pulsar = node->AddComponent<Pulsar>();
    pulsar->displayText = label;
    node->SetActive(false);
    return pulsar;
}

// The pop-offs' layer: a full-canvas node above the board that every slot's label goes under.
void WirePopoffs(Scene& scene, MergeManager& board) {
    BoardView& view = board.View();
    if (!view.popoffParent) {
        Node* layer = MakeNode(scene, "Popoffs", nullptr, layout::kScreenCenter, kCanvas);
        layer->z = kPopoffsZ;
        view.popoffParent = layer;
    }
    if (!view.popoffTemplate) {
        // The template is stored in the board's view and runs later, from
        // MergeManager::SetupPopoffs. It therefore captures pointers to the scene and the
        // currencies, and both must outlive it.
        Scene* owner = &scene;
        const CurrencyController* currency = &board.Currency();
        view.popoffTemplate = [owner, currency](Node* parent, int slotIndex) {
            // The slot number makes the node's name distinct: slot 3 gets "Popoff3".
            return Popoff::Create(*owner, parent, "Popoff" + std::to_string(slotIndex), *currency);
        };
    }
}

}  // namespace

// Builds the new-item, delete and item library screens, the income label and the pop-off
// layer, and hands them to the board manager (those the board has not set itself).
void ItemScreensFeature::Build(BuildContext& context) {
    Scene& scene = context.GetScene();
    Node* screens = context.Get<ScreenStack>().Root();
    MergeManager& board = context.Get<MergeManager>();
    NewItemDisplay* newItem = BuildNewItemScreen(scene, screens, context.Get<AudioManager>());
    // Find may give null where there is no popup queue, and the screen then simply holds a null
    // queue. The services fetched with Get are used as references, so they have to exist by now.
    newItem->queue = context.Find<PopupQueue>();
    DeleteItemScreen* deleteScreen = BuildDeleteScreen(scene, screens, board);
    ItemLibrary* library = BuildItemLibrary(scene, screens, board);
    // The screens are provided even when the board already has its own, so what other features
    // fetch can differ from what the board uses.
    context.Provide(newItem);
    context.Provide(deleteScreen);
    context.Provide(library);
    if (HudBar* hud = context.Find<HudBar>())
        hud->AddBottomButton(80, "LibraryButton", "icon/library", "Items", library);
    BoardView& view = board.View();
    if (!view.newItemScreen) view.newItemScreen = newItem;
    if (!view.deleteScreen) view.deleteScreen = deleteScreen;
    // Unlike the two screens above, the label is built only when the board has none, so no spare
    // label is left in the scene.
    if (!view.incomeDisplay) view.incomeDisplay = BuildIncomeLabel(scene);
    WirePopoffs(scene, board);
}

}  // namespace yr
