#pragma once
#include <string>

#include "board/BoardTestSupport.h"
#include "foundation/SaveManager.h"
#include "progression/RuneManager.h"
#include "progression/SlotMenu.h"

namespace yr::test {

// The board test scene with the rune inventory at hand, and gems set at will.
class TreatTest : public BoardTest {
  protected:
    void SetUp() override {
        BoardTest::SetUp();
        runes = RuneManager::Instance();
        ASSERT_NE(runes, nullptr);
    }
    void SetGems(double gems) {
        auto* currency = CurrencyController::Instance();
        currency->AddCurrency(Currency::Gems, gems - currency->currentGems);
    }
    double Gems() { return CurrencyController::Instance()->currentGems; }
    std::string Stored(const std::string& key) { return SaveManager::GetString(key, ""); }
    // Runs a script line and fails the test on a refusal.
    void Run(const std::string& line) { ASSERT_EQ(game.Run(line), "") << line; }

    RuneManager* runes = nullptr;
};

}  // namespace yr::test
