#pragma once
#include <string>

#include "platform/lang/Translator.h"

namespace yr {

// How income pop-offs are shown: each slot at the moment it pays, all of a second together
// with the tick, or not at all (a quiet coin sound each second instead).
enum class PopoffStyle { Individual = 0, Synced = 1, Off = 2 };

// A stored style number; anything unknown is Individual.
inline PopoffStyle PopoffStyleFromInt(int value) {
    return value == 1 ? PopoffStyle::Synced
                      : (value == 2 ? PopoffStyle::Off : PopoffStyle::Individual);
}

// The English name the settings show (through the catalogue).
inline const char* PopoffStyleName(PopoffStyle style) {
    switch (style) {
        case PopoffStyle::Synced:
            return TrMark("Synced");
        case PopoffStyle::Off:
            return TrMark("Off");
        default:
            return TrMark("Individual");
    }
}

// What the style does, in the player's words, beside its name.
inline const char* PopoffStyleMeaning(PopoffStyle style) {
    switch (style) {
        case PopoffStyle::Synced:
            return TrMark("All items show their gold at once");
        case PopoffStyle::Off:
            return TrMark("No numbers, a quiet coin each second");
        default:
            return TrMark("Each item shows its gold as it pays");
    }
}

}  // namespace yr
