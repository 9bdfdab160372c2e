/*
 * Derives the time from a saved anchor plus the boot clock's advance since then, and turns to the
 * wall clock only when the anchor is from another boot or nothing usable was stored. Construction
 * loads the anchor, readings go through NowSeconds, and Persist writes anchor and mark together.
 * With neither anchor nor mark, the clock runs provisionally on wall time until TakeMark is
 * called.
 */
#include "platform/TrustedClock.h"

#include <algorithm>
#include <charconv>
#include <ctime>
#include <fstream>
#include <sstream>
#include <utility>

#include "platform/Log.h"
#include "platform/PreferenceStore.h"

namespace yr {
namespace {

bool InSpan(int64_t seconds) {
    return seconds >= DateTime::kMinEpochSeconds && seconds <= DateTime::kMaxEpochSeconds;
}

class LinuxSources : public SystemTrustedClock::Sources {
  public:
    std::string BootId() override {
        std::ifstream in("/proc/sys/kernel/random/boot_id");
        std::string id;
        std::getline(in, id);
        return id;
    }
    int64_t BootSeconds() override {
        timespec ts{};
#ifdef CLOCK_BOOTTIME
        clock_gettime(CLOCK_BOOTTIME, &ts);
#else
        clock_gettime(CLOCK_MONOTONIC, &ts);
#endif
        return ts.tv_sec;
    }
    int64_t WallSeconds() override {
        return static_cast<int64_t>(std::time(nullptr));
    }
};

}  // namespace

// Sources passed in stay the caller's and must outlive the clock; only the default ones made here
// are deleted with it.
SystemTrustedClock::SystemTrustedClock(PreferenceStore& prefs, Sources* sources)
    : prefs_(prefs), sources_(sources) {
    if (!sources_) {
        sources_ = new LinuxSources();
        ownsSources_ = true;
    }
    LoadAnchor();
}

SystemTrustedClock::~SystemTrustedClock() {
    if (ownsSources_) delete sources_;
}

// Anchor text: "bootId bootSeconds trustedSeconds wallSeconds"; the mark: trusted seconds.
void SystemTrustedClock::LoadAnchor() {
    bootId_ = sources_->BootId();
    const int64_t bootNow = sources_->BootSeconds();
    const int64_t wallNow = sources_->WallSeconds();
    std::optional<int64_t> mark;
    int64_t markSeconds = 0;
    const std::string markText = prefs_.GetString(kMarkKey, "");
    const auto [end, ec] =
        std::from_chars(markText.data(), markText.data() + markText.size(), markSeconds);
    // A missing mark reads as empty text, which fails to parse; trailing characters, as in "12x",
    // discard the mark too.
    if (ec == std::errc() && end == markText.data() + markText.size() && InSpan(markSeconds))
        mark = markSeconds;
    std::string savedBoot;
    int64_t savedBootSeconds = 0, savedTrusted = 0, savedWall = 0;
    const std::string anchorText = prefs_.GetString(kAnchorKey, "");
    std::istringstream in(anchorText);
    bool readable =
        static_cast<bool>(in >> savedBoot >> savedBootSeconds >> savedTrusted >> savedWall);
    // Readings outside the dates the game keeps (a tampered anchor) would overflow below.
    if (readable && (!InSpan(savedTrusted) || !InSpan(savedWall) || savedBootSeconds < 0 ||
                     savedBootSeconds > DateTime::kMaxEpochSeconds)) {
        Log::Error("trustedClockAnchor \"" + anchorText + "\" is out of range; the trusted clock " +
                   (mark ? "starts from its mark" : "starts again from the system time"));
        readable = false;
    }
    int64_t trusted = wallNow;
    if (readable) {
        // Within one boot, a trusted time T saved at boot second 50 reads T + 30 at boot second
        // 80, or the mark if that is higher. After a reboot, with high at T + 100, the saved wall
        // at T + 40 and the wall now at T + 130, just 30 seconds are credited; a wall now at T +
        // 90 credits none.
        const int64_t high = std::max(savedTrusted, mark.value_or(savedTrusted));
        if (savedBoot == bootId_ && bootNow >= savedBootSeconds)
            trusted = std::max(savedTrusted + (bootNow - savedBootSeconds), high);
        else
            trusted = high + std::max<int64_t>(0, wallNow - std::max(savedWall, high));
    } else if (mark) {
        trusted = *mark;
    } else {
        waitingForMark_ = true;
    }
    anchorBoot_ = bootNow;
    anchorTrusted_ = std::clamp(trusted, DateTime::kMinEpochSeconds, DateTime::kMaxEpochSeconds);
    lastReturned_ = anchorTrusted_;
    // A reading taken from the wall clock is not kept before the save has had its say: a kill
    // in between would make it look like a real anchor at the next start.
    if (!waitingForMark_) Persist();
}

// Resets lastReturned_ as well, because NowSeconds uses it as a floor and an earlier time could
// not take effect otherwise.
void SystemTrustedClock::Restart(int64_t seconds) {
    anchorBoot_ = sources_->BootSeconds();
    anchorTrusted_ = std::clamp(seconds, DateTime::kMinEpochSeconds, DateTime::kMaxEpochSeconds);
    lastReturned_ = anchorTrusted_;
}

void SystemTrustedClock::TakeMark(std::optional<DateTime> mark) {
    // While waiting, the mark wins even if it is earlier than the provisional wall time;
    // afterwards it can only move the clock forward. The flag is cleared without a mark too, so
    // the wall reading is then kept as the real anchor.
    const bool waiting = std::exchange(waitingForMark_, false);
    if (mark) {
        const int64_t seconds = mark->ToEpochSeconds();
        if (waiting || NowSeconds() < seconds) Restart(seconds);
    }
    Persist();
}

int64_t SystemTrustedClock::NowSeconds() {
    // A boot reading below the anchor adds nothing, and the cap keeps the sum below bounded.
    const int64_t elapsed =
        std::clamp<int64_t>(sources_->BootSeconds() - anchorBoot_, 0, DateTime::kMaxEpochSeconds);
    lastReturned_ =
        std::max(lastReturned_, std::min(anchorTrusted_ + elapsed, DateTime::kMaxEpochSeconds));
    return lastReturned_;
}

DateTime SystemTrustedClock::Now() {
    return DateTime::FromEpochSeconds(NowSeconds());
}

// Stores the trusted time with the boot and wall readings taken alongside it, since LoadAnchor
// measures the time away from those two.
void SystemTrustedClock::Persist() {
    int64_t trusted = NowSeconds();
    std::ostringstream out;
    out << bootId_ << ' ' << sources_->BootSeconds() << ' ' << trusted << ' '
        << sources_->WallSeconds();
    prefs_.SetString(kAnchorKey, out.str());
    prefs_.SetString(kMarkKey, std::to_string(trusted));
    prefs_.Save();
}

}  // namespace yr
