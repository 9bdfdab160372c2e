/*
 * Checks the screens and labels around items in the running game: the library, the delete
 * question, the gold popoff over a slot and the new-item screen. Tests put items straight on the
 * board, open a screen through its object, a board call or a drag, then read labels, buttons,
 * animator states and the recorded sounds. Sounds pile up in the recording device, so FreshSounds
 * has to run before the action whose sounds are counted. StartWithHighest restarts the game, so
 * objects found earlier must be looked up again.
 */
#include <gtest/gtest.h>

#include <string>

#include "board/CenterToObject.h"
#include "board/DeleteItemScreen.h"
#include "board/DragRotate.h"
#include "board/ItemLibrary.h"
#include "board/MergeManager.h"
#include "board/NewItemDisplay.h"
#include "board/Popoff.h"
#include "foundation/Layout.h"
#include "foundation/SaveManager.h"
#include "harness/GameHarness.h"
#include "platform/Animator.h"
#include "platform/AudioBackend.h"
#include "platform/Camera.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Services.h"
#include "progression/SlotMenu.h"
#include "shell/AudioManager.h"
#include "shell/PopupQueue.h"

namespace yr::test {
namespace {

// The real scene; sounds are read from the recording device.
class ItemScreensTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // StartWithHighest calls this again after a restart, which is why the board is looked up
        // here and not just once.
        board = game.Find<MergeManager>();
        ASSERT_NE(board, nullptr);
        game.Step(2);
    }

    RecordingAudioBackend& Device() {
        // A cast to a reference throws when another backend is installed, so a test cannot quietly
        // count nothing.
        return dynamic_cast<RecordingAudioBackend&>(Services::Audio());
    }
    // Lets every sound key play again and forgets what was heard.
    void FreshSounds() {
        game.Advance(0.5);
        Device().plays.clear();
    }
    int Plays(const std::string& clipPrefix, float volume) {
        int n = 0;
        // Searching backwards from position 0 can match only at the start, so this tests for a
        // prefix. Volumes are compared exactly, which works because 1, 0.5 and 0.125 are exact as
        // floats.
        for (const auto& p : Device().plays)
            n += p.clip.rfind(clipPrefix, 0) == 0 && p.volume == volume;
        return n;
    }
    Node* NodeNamed(const std::string& name) {
        Node* node = game.GetScene().FindNode(name);
        EXPECT_NE(node, nullptr) << name;
        return node;
    }
    bool Shown(const std::string& name) {
        Node* node = NodeNamed(name);
        // NodeNamed has already reported a missing node, so null only has to count as not shown
        // here.
        return node && node->ActiveInHierarchy();
    }
    // Starts again from a save whose highest item reached is `highest` (it may lie beyond the
    // line, as in a save of a longer line).
    void StartWithHighest(int highest) {
        // The order matters: the game is left, the value is set and saved, and only then does the
        // restart load it.
        game.Quit();
        SaveManager::SetInt(board->SelectedShop() + "Max", highest);
        ASSERT_TRUE(SaveManager::Save());
        game.Restart();
        SetUp();
    }
    static std::string Upper(std::string text) {
        for (char& c : text)
            if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        return text;
    }
    CenterToObject* SlotWith(int slot, int item) {
        CenterToObject* s = board->GetSlot(slot);
        s->SetupAtIndex(item, false);
        return s;
    }

    GameHarness game;
    MergeManager* board = nullptr;
};

TEST_F(ItemScreensTest, LibraryShowsHighestReachedLocksAboveItAndPagesOnlyWithinTheLine) {
    StartWithHighest(4);
    // Indices start at 0 but the screen counts levels from 1, so item 4 reads as Level 5.
    const int count = board->GetMaxIndex() + 1;
    const std::string of = " of " + std::to_string(count);
    auto* library = game.Find<ItemLibrary>();
    ASSERT_NE(library, nullptr);
    library->Open();
    game.Step(1);
    EXPECT_TRUE(library->IsOpen());
    EXPECT_EQ(game.LabelText("LibraryIndexLabel"), "Level 5" + of);
    EXPECT_EQ(game.LabelText("LibraryNameLabel"), Upper(board->GetName(4)));
    EXPECT_EQ(library->itemPicture->sprite, board->GetTextureAt(4));
    EXPECT_EQ(library->display->ItemIndex(), 4);
    EXPECT_FALSE(Shown("LibraryLockedIcon"));
    EXPECT_TRUE(Shown("LibraryItemSpin"));

    // Item 5 lies one above the highest reached, so the lock takes the place of its name and of
    // the turning picture.
    game.Click("LibraryNextButton");
    EXPECT_EQ(game.LabelText("LibraryIndexLabel"), "Level 6" + of);
    EXPECT_EQ(game.LabelText("LibraryNameLabel"), "LOCKED");
    EXPECT_TRUE(Shown("LibraryLockedIcon"));
    EXPECT_FALSE(Shown("LibraryItemSpin"));

    struct Edge {
        int index;
        void (ItemLibrary::*page)();
        const char* disabled;
        const char* enabled;
    };
    // At either end the button that would leave the line is disabled, so the page method is called
    // directly. It must keep the index and still play a single click.
    for (Edge e : {Edge{0, &ItemLibrary::Previous, "LibraryPrevButton", "LibraryNextButton"},
                   Edge{count - 1, &ItemLibrary::Next, "LibraryNextButton", "LibraryPrevButton"}}) {
        SCOPED_TRACE(e.index);
        library->SelectIndex(e.index);
        EXPECT_FALSE(game.ButtonInteractable(e.disabled));
        EXPECT_TRUE(game.ButtonInteractable(e.enabled));
        // Clears what was heard so far, so that the counts below belong to the page call alone.
        FreshSounds();
        (library->*e.page)();
        EXPECT_EQ(library->currentIndex, e.index);
        EXPECT_EQ(game.LabelText("LibraryIndexLabel"), "Level " + std::to_string(e.index + 1) + of);
        EXPECT_EQ(Plays("click", 1.0f), 1);
        EXPECT_EQ(Device().plays.size(), 1u);
    }

    // A highest item beyond the line (a longer line in an older save) opens on the last one.
    StartWithHighest(55);
    // The restart replaced the scene's objects, so the library found before it is of no use any
    // more.
    library = game.Find<ItemLibrary>();
    library->Open();
    EXPECT_EQ(game.LabelText("LibraryIndexLabel"), "Level " + std::to_string(count) + of);
    EXPECT_EQ(game.LabelText("LibraryNameLabel"), Upper(board->GetName(count - 1)));
}

TEST_F(ItemScreensTest, LibraryItemKeepsTurningAfterASwipeStopsAndResetsOnAnotherItem) {
    StartWithHighest(3);
    auto* library = game.Find<ItemLibrary>();
    library->Open();
    game.Step(30);
    DragRotate* spin = library->dragRotate;
    Node* area = NodeNamed("LibraryItemSpin");
    Vec2 at = area->WorldPosition();
    auto& pointer = game.GetScene().Pointer();
    // Makes sure that nothing covers the spin area at this point, or the swipe would go to another
    // node.
    ASSERT_EQ(pointer.NodeAt(at), area);
    pointer.Press(at);
    for (int i = 0; i < 4; ++i) {
        at.x += 25.0f;
        pointer.Move(at);
        game.Step(1);
    }
    pointer.Release(at);
    float released = spin->SpinDegrees();
    game.Step(10);
    EXPECT_NE(spin->SpinDegrees(), released);  // still turning
    game.Advance(30.0);
    EXPECT_EQ(spin->inertia, 0.0f);
    float rest = spin->SpinDegrees();
    game.Step(5);
    EXPECT_EQ(spin->SpinDegrees(), rest);
    // If the swipe happened to end at the default angle, the reset checked below could not be told
    // from no reset at all.
    EXPECT_NE(rest, spin->defaultRotation);

    game.Click("LibraryPrevButton");
    EXPECT_EQ(spin->SpinDegrees(), spin->defaultRotation);
    EXPECT_EQ(spin->inertia, 0.0f);
}

TEST_F(ItemScreensTest, DeleteEmptiesTheNamedItemAndRefreshesTheSlotMenuOnlyWhenAskedFromIt) {
    auto* screen = game.Find<DeleteItemScreen>();
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->slotMenu, game.Find<SlotMenu>());
    std::string name = board->GetName(2);

    struct Case {
        bool fromMenu;
        int refreshes;
    };
    // One screen serves both cases, so the one without a refresh goes first. The count of 1 after
    // the second can then only come from the second.
    for (Case c : {Case{false, 0}, Case{true, 1}}) {
        SCOPED_TRACE(c.fromMenu);
        CenterToObject* slot = SlotWith(3, 2);
        game.Step(1);
        if (c.fromMenu) {
            screen->Open(slot, true);
        } else {
            board->DeleteItem(slot);  // the configured action
        }
        EXPECT_TRUE(screen->IsOpen());
        EXPECT_EQ(game.LabelText("DeleteItemText"),
                  "Are you sure you want to delete this " + name + "?");
        game.Click("DeleteConfirmButton");
        EXPECT_EQ(slot->State(), TileState::Empty);
        EXPECT_EQ(slot->GetSaveData(), "-1");
        EXPECT_FALSE(screen->IsOpen());
        EXPECT_EQ(screen->MenuRefreshes(), c.refreshes);
        // Gives the screen a second to finish closing before the next case opens it again.
        game.Advance(1.0);
    }
}

TEST_F(ItemScreensTest, DeleteLeavesASlotWhoseItemChangedBehindTheQuestion) {
    auto* screen = game.Find<DeleteItemScreen>();
    CenterToObject* slot = SlotWith(5, 1);
    game.Step(1);
    // The question is about item 1, but the slot holds item 2 by the time it is confirmed. The
    // answer no longer fits, so nothing is deleted and the screen just closes.
    board->DeleteItem(slot);
    slot->SetupAtIndex(2, false);  // the automatic merger made it a better item meanwhile
    game.Click("DeleteConfirmButton");
    EXPECT_EQ(slot->State(), TileState::Active);
    EXPECT_EQ(slot->ItemIndex(), 2);
    EXPECT_FALSE(screen->IsOpen());
}

TEST_F(ItemScreensTest, PopoffShowsPlus1500InTheChosenStyleClearOfTheBadgeAndThenHides) {
    // A payment or a spawned item could add sounds of its own and upset the count of one coin
    // below.
    board->PauseSpawn(true);
    board->EmptyAllSlots();  // no slot pays meanwhile
    CenterToObject* slot = board->GetSlot(0);
    Popoff* popoff = slot->associatedPopoff;
    ASSERT_NE(popoff, nullptr);
    Camera* camera = game.GetScene().MainCamera();
    ASSERT_NE(camera, nullptr);

    struct Case {
        bool scientific;
        const char* text;
    };
    for (Case c : {Case{false, "+1.5k"}, Case{true, "+1,500"}}) {
        SCOPED_TRACE(c.text);
        // The style has to be set before Show, which writes the label's text.
        board->SetUseScientific(c.scientific);
        FreshSounds();
        Vec2 item = slot->HolderWorldPosition();
        popoff->Show(1500.0, item);
        Node* label = popoff->GetNode();
        EXPECT_TRUE(label->ActiveInHierarchy());
        EXPECT_EQ(label->GetComponent<Label>()->text, c.text);
        // The height is added in world units, where y grows upwards, before the conversion. Added
        // to the canvas position it would move the label down.
        Vec2 expected = camera->WorldToCanvas({item.x, item.y + Popoff::kAboveItem});
        EXPECT_NEAR(label->WorldPosition().x, expected.x, 1e-3f);
        EXPECT_NEAR(label->WorldPosition().y, expected.y, 1e-3f);
        // It starts, and only rises, above the level badge in the slot's lower quarter.
        const float slotBottom = camera->WorldToCanvas(item).y + layout::kSlotSize / 2;
        // A smaller canvas y is higher up. The label's lower edge must lie more than 0.3 of a slot
        // above the slot's bottom, which leaves at least 0.05 of a slot clear of the quarter that
        // holds the badge.
        EXPECT_LT(label->WorldPosition().y + label->size.y / 2,
                  slotBottom - layout::kSlotSize * 0.3f);
        EXPECT_LE(label->size.x, layout::kSlotSize);
        EXPECT_EQ(popoff->animator->State(), "Popoff");
        EXPECT_EQ(Plays("coin", 0.125f), 1);
        // The popoff hides by itself within this time, so the second case starts from a hidden
        // label.
        game.Advance(1.1);
        EXPECT_FALSE(label->ActiveInHierarchy());
    }
}

TEST_F(ItemScreensTest, ANewHighestItemOpensTheScreenWithItsSoundAnimationsAndMusicDip) {
    // Two items one below this index merge into the first item that goes beyond the highest
    // reached, which is what calls up the screen.
    int made = board->HighestReached() + 1;
    SlotWith(0, made - 1);
    SlotWith(1, made - 1);
    game.Step(2);
    FreshSounds();
    // Read before the merge as the level the music must return to. It has to be above 0, or a dip
    // to silence could not be seen.
    float music = Device().musicVolume;
    ASSERT_GT(music, 0.0f);
    game.Drag(0, 1);
    auto* screen = game.Find<NewItemDisplay>();
    game.Advance(PopupQueue::kQuietSeconds + 0.1);  // it waits for a quiet moment
    EXPECT_TRUE(screen->IsOpen());
    EXPECT_TRUE(Shown("NewItemObject"));
    EXPECT_EQ(game.LabelText("NewItemName"), board->GetName(made));
    EXPECT_EQ(screen->objDisplay->sprite, board->GetTextureAt(made));
    EXPECT_EQ(Plays("newItem", 0.5f), 1);
    EXPECT_EQ(screen->itemAnimation->State(), "NewItemObject");
    EXPECT_EQ(screen->GetAnimator()->State(), "NewItemUI");
    game.Advance(0.5);
    EXPECT_EQ(Device().musicVolume, 0.0f);  // dipped
    // The dip is over by now, and the music must be back at exactly its earlier level.
    game.Advance(3.0);
    EXPECT_FLOAT_EQ(Device().musicVolume, music);

    game.Click("NewItemCloseButton");
    EXPECT_FALSE(screen->IsOpen());
    EXPECT_FALSE(Shown("NewItemScreen"));

    // Muted sound effects: no music dip.
    AudioManager::Instance()->SetMuted(true);
    // The first merge made `made` the highest item, so merging two of those goes one further and
    // opens the screen again. That way the music is checked under the same conditions, apart from
    // the muting.
    SlotWith(2, made);
    SlotWith(3, made);
    game.Step(2);
    game.Drag(2, 3);
    game.Advance(PopupQueue::kQuietSeconds + 0.1);
    EXPECT_TRUE(screen->IsOpen());
    game.Advance(0.5);
    EXPECT_FLOAT_EQ(Device().musicVolume, music);
}

}  // namespace
}  // namespace yr::test
