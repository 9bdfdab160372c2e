#pragma once
#include "board/AnimationCurve.h"

namespace yr {

class Content;

// How the board is laid out and paced, from content/board.json.
struct BoardSettings {
    int slotCount = 20;
    int columns = 4;
    int rows = 5;
    float maxSpawnTime = 5.0f;  // spawn interval at speed level 0, seconds
    float spawnTime = 5.0f;     // spawn interval before the upgrades set it
    float slotScale = 1.25f;    // resting scale of an item in its slot
    AnimationCurve scaleInCurve;

    static constexpr const char* kFile = "board";
    static constexpr int kMaxSide = 100;  // columns and rows
    static constexpr int kMaxSlots = kMaxSide * kMaxSide;

    // Defaults when the content has no board file; throws ContentError on a bad one.
    static BoardSettings FromContent(const Content& content);
};

}  // namespace yr
