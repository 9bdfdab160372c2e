#pragma once
#include <optional>
#include <string>

#include "platform/DateTime.h"

namespace yr {

class SmithyRecords;
class Store;
class TrustedTimeMark;

// The board's time away: the moments the game was left on both clocks, how long the player
// was away by the shorter of the two (moving the device clock forward and back again must
// not pay the same hours over and over), and the pauses a rewarded advert causes, which are
// no time away.
class BoardAway {
  public:
    // Less than this away offers nothing.
    static constexpr double kMinSecondsAway = 120.0;

    BoardAway(Store& store, SmithyRecords& records, const TrustedTimeMark& mark)
        : store_(store), records_(records), mark_(mark) {}

    // The game goes to the background from smithy `id`: the device's time for the away
    // screen, the trusted time for the smithy's catch-up.
    void StoreTimesLeft(const std::string& id);
    // Whether a pause was ever stored.
    bool HasTimeLeft() const;
    // When the smithy on screen was left, for the catch-up of its spawns: its own time, or
    // the game's for the first smithy of a save from before the smithies kept theirs. Nothing
    // for another smithy without its own time (no catch-up there).
    std::optional<DateTime> CatchUpFrom(const std::string& id, bool firstSmithy,
                                        const DateTime& now) const;
    // The seconds since the stored pause, the shorter of the two clocks' measures. The trusted
    // one counts from the latest time a smithy was left, or from the last save of the game
    // before this start when it was killed while played.
    double SecondsAway() const;

    void NoteAdvertShown() { waitingForAd_ = true; }
    bool WaitingForAd() const { return waitingForAd_; }
    // True once after an advert's pause, which then counts no more.
    bool TakeAdvertPause();
    // What the last return measured, for the away screen.
    double LastSecondsAway() const { return lastSecondsAway_; }
    void SetLastSecondsAway(double seconds) { lastSecondsAway_ = seconds; }

  private:
    Store& store_;
    SmithyRecords& records_;
    const TrustedTimeMark& mark_;
    bool waitingForAd_ = false;
    double lastSecondsAway_ = 0.0;
};

}  // namespace yr
