#pragma once
#include "platform/Vec2.h"

namespace yr::layout {

// The main screen on the 540 × 960 canvas (pixels, origin top left, y down).
inline constexpr float kCanvasWidth = 540.0f;
inline constexpr float kCanvasHeight = 960.0f;

// Top bar: gold and gem counters with the options, then the vault, the heart and the income,
// then the spawn countdown bar.
inline constexpr float kTopBarHeight = 150.0f;
inline constexpr Vec2 kGoldCounter{150.0f, 40.0f};
inline constexpr Vec2 kGemCounter{400.0f, 40.0f};
inline constexpr float kSecondRowY = 92.0f;
inline constexpr Vec2 kVaultButton{40.0f, kSecondRowY};
inline constexpr Vec2 kHeartButton{138.0f, kSecondRowY};
inline constexpr Vec2 kIncomeLabel{350.0f, kSecondRowY};
inline constexpr Vec2 kIncomeLabelSize{340.0f, 40.0f};
inline constexpr Vec2 kSpawnBar{270.0f, 132.0f};
inline constexpr Vec2 kSpawnBarSize{420.0f, 18.0f};

// Under the top bar, each in a row of its own: the next goal, then the status row (the
// notices, the running bonuses, the boost's bar and its button, left to right).
inline constexpr Vec2 kGoalRow{270.0f, 178.0f};
inline constexpr Vec2 kGoalRowSize{516.0f, 56.0f};
inline constexpr Vec2 kStatusRow{270.0f, 227.0f};
inline constexpr Vec2 kStatusRowSize{520.0f, 40.0f};

// Board: 4 columns by 5 rows of slots between the status row and the bottom bar.
inline constexpr Vec2 kBoardCenter{270.0f, 518.0f};
inline constexpr float kSlotPitch = 110.0f;  // canvas pixels between slot centres
inline constexpr float kSlotSize = 100.0f;

// Bottom bar: one button per screen, left to right; room is kept for later buttons.
inline constexpr float kBottomBarTop = 846.0f;
inline constexpr float kBottomBarHeight = 114.0f;
// The first lesson's hint, between the board and the bottom bar.
inline constexpr Vec2 kHintPanel{270.0f, 817.0f};
inline constexpr Vec2 kHintPanelSize{500.0f, 56.0f};
inline constexpr Vec2 kBottomButtonSize{84.0f, 84.0f};
inline constexpr int kBottomBarSlots = 6;
inline Vec2 BottomButton(int index) {
    float pitch = kCanvasWidth / kBottomBarSlots;
    return {pitch * (index + 0.5f), kBottomBarTop + kBottomBarHeight / 2};
}

// Full-screen screens (pop-ups) are panels centred on the canvas.
inline constexpr Vec2 kScreenCenter{270.0f, 480.0f};
inline constexpr Vec2 kPanelSize{480.0f, 700.0f};

}  // namespace yr::layout
