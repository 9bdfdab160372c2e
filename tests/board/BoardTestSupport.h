#pragma once
#include <gtest/gtest.h>

#include <initializer_list>

#include "board/CenterToObject.h"
#include "board/MergeManager.h"
#include "foundation/CurrencyController.h"
#include "harness/GameHarness.h"
#include "platform/AudioBackend.h"
#include "platform/Services.h"

namespace yr::test {

// The real game scene with the test content, started, with the spawn timer held back so that
// a test lays out the board itself.
class BoardTest : public ::testing::Test {
  protected:
    void SetUp() override {
        game.Step(1);
        board = game.Find<MergeManager>();
        ASSERT_NE(board, nullptr);
        board->spawnTime = 1.0e6f;
        board->currentTime = 0.0f;
    }

    // Item indices per slot from slot 0; -1 empties. Slots past the list are emptied.
    void Lay(std::initializer_list<int> items) {
        size_t i = 0;
        for (int item : items) Set(static_cast<int>(i++), item);
        for (; i < board->allSlots.size(); ++i) board->allSlots[i]->SetupEmpty();
    }
    void Set(int slot, int item) {
        if (item < 0)
            board->allSlots[slot]->SetupEmpty();
        else
            board->allSlots[slot]->SetupAtIndex(item, false);
    }
    CenterToObject* Slot(int i) { return board->allSlots[i]; }
    int Item(int i) { return Slot(i)->State() == TileState::Empty ? -1 : Slot(i)->ItemIndex(); }
    double Gold() { return CurrencyController::Instance()->currentGold; }
    int Plays(const std::string& clip) {
        auto* audio = dynamic_cast<RecordingAudioBackend*>(&Services::Audio());
        return audio ? audio->CountOf(clip) : 0;
    }

    GameHarness game;
    MergeManager* board = nullptr;
};

}  // namespace yr::test
