/*
 * Keeps one on/off choice as an integer in the store and shows it on a switch; a missing key reads
 * as 0, which means off.
 */
#include "board/MinimisedSetting.h"

#include "board/BoardKeys.h"
#include "foundation/Store.h"
#include "platform/Toggle.h"
#include "shell/AudioManager.h"

namespace yr {

bool MinimisedSetting::PausesWhenMinimised(Store& store) {
    return store.GetInt(board_keys::kPauseMinimised, 0) > 0;
}

void MinimisedSetting::Awake() {
    if (toggle) toggle->SetIsOnWithoutNotify(PausesWhenMinimised());
}

void MinimisedSetting::Set(bool pause) {
    // An unchanged value makes neither a click nor a store write.
    if (pause == PausesWhenMinimised()) return;
    AudioManager::Play("Click", 1.0f);
    store_.SetInt(board_keys::kPauseMinimised, pause ? 1 : 0);
}

}  // namespace yr
