#pragma once
#include "platform/Vec2.h"

namespace yr::layout {

// The main screen on the 540 × 960 canvas (pixels, origin top left, y down).
inline constexpr float kCanvasWidth = 540.0f;
inline constexpr float kCanvasHeight = 960.0f;

// Top bar: gold and gem counters, income label, spawn countdown bar.
inline constexpr float kTopBarHeight = 150.0f;
inline constexpr Vec2 kGoldCounter{150.0f, 40.0f};
inline constexpr Vec2 kGemCounter{400.0f, 40.0f};
inline constexpr Vec2 kIncomeLabel{270.0f, 92.0f};
inline constexpr Vec2 kSpawnBar{270.0f, 132.0f};
inline constexpr Vec2 kSpawnBarSize{420.0f, 18.0f};

// Board: 4 columns by 5 rows of slots between the bars.
inline constexpr Vec2 kBoardCenter{270.0f, 500.0f};
inline constexpr float kSlotPitch = 118.0f;  // canvas pixels between slot centres
inline constexpr float kSlotSize = 104.0f;

// Bottom bar: one button per screen, left to right; room is kept for later buttons.
inline constexpr float kBottomBarTop = 840.0f;
inline constexpr float kBottomBarHeight = 120.0f;
inline constexpr Vec2 kBottomButtonSize{84.0f, 84.0f};
inline constexpr int kBottomBarSlots = 6;
inline Vec2 BottomButton(int index) {
    float pitch = kCanvasWidth / kBottomBarSlots;
    return {pitch * (index + 0.5f), kBottomBarTop + kBottomBarHeight / 2};
}

// Notice bar and boost button sit just above the board.
inline constexpr Vec2 kNoticeBar{270.0f, 175.0f};
inline constexpr Vec2 kBoostButton{480.0f, 175.0f};

// Full-screen screens (pop-ups) are panels centred on the canvas.
inline constexpr Vec2 kScreenCenter{270.0f, 480.0f};
inline constexpr Vec2 kPanelSize{480.0f, 700.0f};

}  // namespace yr::layout
