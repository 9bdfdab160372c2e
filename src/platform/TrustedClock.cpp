#include "platform/TrustedClock.h"

#include <algorithm>
#include <ctime>
#include <fstream>
#include <sstream>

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

// Anchor text: "bootId bootSeconds trustedSeconds wallSeconds".
void SystemTrustedClock::LoadAnchor() {
    bootId_ = sources_->BootId();
    int64_t bootNow = sources_->BootSeconds();
    int64_t wallNow = sources_->WallSeconds();
    std::string savedBoot;
    int64_t savedBootSeconds = 0, savedTrusted = 0, savedWall = 0;
    const std::string anchorText = prefs_.GetString(kAnchorKey, "");
    std::istringstream in(anchorText);
    bool readable =
        static_cast<bool>(in >> savedBoot >> savedBootSeconds >> savedTrusted >> savedWall);
    // Readings outside the dates the game keeps (a tampered anchor) would overflow below.
    if (readable && (!InSpan(savedTrusted) || !InSpan(savedWall) || savedBootSeconds < 0 ||
                     savedBootSeconds > DateTime::kMaxEpochSeconds)) {
        Log::Error("trustedClockAnchor \"" + anchorText +
                   "\" is out of range; the trusted clock starts again from the system time");
        readable = false;
    }
    if (readable) {
        if (savedBoot == bootId_ && bootNow >= savedBootSeconds) {
            anchorTrusted_ = savedTrusted + (bootNow - savedBootSeconds);
        } else {
            anchorTrusted_ = savedTrusted + std::max<int64_t>(0, wallNow - savedWall);
        }
        lastReturned_ = savedTrusted;
    } else {
        anchorTrusted_ = wallNow;
        lastReturned_ = wallNow;
    }
    anchorTrusted_ =
        std::clamp(anchorTrusted_, DateTime::kMinEpochSeconds, DateTime::kMaxEpochSeconds);
    anchorBoot_ = bootNow;
    Persist();
}

int64_t SystemTrustedClock::NowSeconds() {
    const int64_t elapsed =
        std::clamp<int64_t>(sources_->BootSeconds() - anchorBoot_, 0, DateTime::kMaxEpochSeconds);
    lastReturned_ =
        std::max(lastReturned_, std::min(anchorTrusted_ + elapsed, DateTime::kMaxEpochSeconds));
    return lastReturned_;
}

DateTime SystemTrustedClock::Now() {
    return DateTime::FromEpochSeconds(NowSeconds());
}

void SystemTrustedClock::Persist() {
    int64_t trusted = NowSeconds();
    std::ostringstream out;
    out << bootId_ << ' ' << sources_->BootSeconds() << ' ' << trusted << ' '
        << sources_->WallSeconds();
    prefs_.SetString(kAnchorKey, out.str());
    prefs_.Save();
}

}  // namespace yr
