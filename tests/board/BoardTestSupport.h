#pragma once
#include <gtest/gtest.h>

#include <initializer_list>

#include "board/CenterToObject.h"
#include "board/MergeManager.h"
#include "foundation/CurrencyController.h"
#include "foundation/SaveManager.h"
#include "harness/GameHarness.h"
#include "platform/AudioBackend.h"
#include "platform/Services.h"

namespace yr::test {

// The real game scene with the test content, started. `Held` holds the spawn timer back so
// that a test lays out the board itself; otherwise it runs as the content says (5 seconds).
template <bool Held>
class BoardTestOf : public ::testing::Test {
  protected:
    void SetUp() override {
        game.Step(1);
        board = game.Find<MergeManager>();
        ASSERT_NE(board, nullptr);
    }

    // Item indices per slot from slot 0; -1 empties. Slots past the list are emptied.
    void Lay(std::initializer_list<int> items) {
        size_t i = 0;
        for (int item : items) Set(static_cast<int>(i++), item);
        for (; static_cast<int>(i) < board->SlotCount(); ++i)
            Slot(static_cast<int>(i))->SetupEmpty();
    }
    void Set(int slot, int item) {
        if (item < 0)
            Slot(slot)->SetupEmpty();
        else
            Slot(slot)->SetupAtIndex(item, false);
    }
    CenterToObject* Slot(int i) { return board->GetSlot(i); }
    int Item(int i) { return Slot(i)->State() == TileState::Empty ? -1 : Slot(i)->ItemIndex(); }
    double Gold() { return CurrencyController::Instance()->currentGold; }
    int Plays(const std::string& clip) {
        auto* audio = dynamic_cast<RecordingAudioBackend*>(&Services::Audio());
        return audio ? audio->CountOf(clip) : 0;
    }

    // The second smithy earned `gps` gold a second when it was left; the board on screen is
    // selected again to read it (and comes back empty).
    void EarnElsewhere(double gps) {
        SaveManager::SetDouble(board->GetSmithies()[1].id + "GPS", gps);
        board->SelectShop(board->CurrentShop(), true);
    }

    // Steps until the spawn countdown is due: the next frame's step spawns.
    void StepUntilDue() {
        for (int frame = 0; frame < 60 * 60 && board->Spawning().Progress() < 1.0f; ++frame)
            game.Step(1);
    }

    GameHarness game{Held ? HeldSpawnContent() : std::string(YARROWEN_TEST_CONTENT_DIR)};
    MergeManager* board = nullptr;
};

using BoardTest = BoardTestOf<true>;
using LiveBoardTest = BoardTestOf<false>;

}  // namespace yr::test
