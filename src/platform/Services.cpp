#include "platform/Services.h"

#include "platform/AppEvents.h"
#include "platform/AudioBackend.h"
#include "platform/ClipDecoder.h"
#include "platform/Clipboard.h"
#include "platform/DeviceClock.h"
#include "platform/DeviceInfo.h"
#include "platform/HttpClient.h"
#include "platform/PreferenceStore.h"
#include "platform/TrustedClock.h"

namespace yr {
namespace {

struct Installed {
    MemoryPreferenceStore standInPrefs;
    FakeDeviceClock standInDevice;
    FakeTrustedClock standInTrusted;
    RecordingAudioBackend standInAudio;
    StandInDeviceInfo standInFacts;
    RecordingAppEvents standInEvents;
    OfflineHttpClient standInHttp;
    RecordingClipboard standInClipboard;
    PreferenceStore* prefs = nullptr;
    DeviceClock* device = nullptr;
    TrustedClock* trusted = nullptr;
    AudioBackend* audio = nullptr;
    DeviceInfo* facts = nullptr;
    AppEvents* events = nullptr;
    HttpClient* http = nullptr;
    Clipboard* clipboard = nullptr;
    std::string dataDir = ".";
    std::shared_ptr<ClipDecoder> clips = std::make_shared<GifTimingDecoder>();
};

Installed& State() {
    // Built on first use, so it is ready even when called during the start-up of other static
    // objects.
    static Installed state;
    return state;
}

}  // namespace

PreferenceStore& Services::Prefs() {
    auto& s = State();
    return s.prefs ? *s.prefs : s.standInPrefs;
}
DeviceClock& Services::Device() {
    auto& s = State();
    return s.device ? *s.device : s.standInDevice;
}
TrustedClock& Services::Trusted() {
    auto& s = State();
    return s.trusted ? *s.trusted : s.standInTrusted;
}
AudioBackend& Services::Audio() {
    auto& s = State();
    return s.audio ? *s.audio : s.standInAudio;
}
DeviceInfo& Services::DeviceFacts() {
    auto& s = State();
    return s.facts ? *s.facts : s.standInFacts;
}
AppEvents& Services::Events() {
    auto& s = State();
    return s.events ? *s.events : s.standInEvents;
}
HttpClient& Services::Http() {
    auto& s = State();
    return s.http ? *s.http : s.standInHttp;
}
Clipboard& Services::SystemClipboard() {
    auto& s = State();
    return s.clipboard ? *s.clipboard : s.standInClipboard;
}
const std::string& Services::DataDir() {
    return State().dataDir;
}

// Hands out shared ownership, so a caller's decoder outlives its replacement by SetClipDecoder.
std::shared_ptr<ClipDecoder> Services::Clips() {
    return State().clips;
}
void Services::SetClipDecoder(std::shared_ptr<ClipDecoder> decoder) {
    // Null brings back the timing decoder, so Clips does not return null.
    State().clips = decoder ? std::move(decoder) : std::make_shared<GifTimingDecoder>();
}

void Services::SetPrefs(PreferenceStore* prefs) {
    State().prefs = prefs;
}
void Services::SetDeviceClock(DeviceClock* clock) {
    State().device = clock;
}
void Services::SetTrustedClock(TrustedClock* clock) {
    State().trusted = clock;
}
void Services::SetAudio(AudioBackend* audio) {
    State().audio = audio;
}
void Services::SetDeviceInfo(DeviceInfo* info) {
    State().facts = info;
}
void Services::SetAppEvents(AppEvents* events) {
    State().events = events;
}
void Services::SetHttp(HttpClient* http) {
    State().http = http;
}
void Services::SetClipboard(Clipboard* clipboard) {
    State().clipboard = clipboard;
}
void Services::SetDataDir(std::string dir) {
    // Changes the string in place, so references from DataDir see the new value.
    State().dataDir = std::move(dir);
}

void Services::Reset() {
    auto& s = State();
    s.prefs = nullptr;
    s.http = nullptr;
    s.device = nullptr;
    s.trusted = nullptr;
    s.audio = nullptr;
    s.facts = nullptr;
    s.events = nullptr;
    s.clipboard = nullptr;
    s.standInClipboard = RecordingClipboard();
    s.dataDir = ".";
}

}  // namespace yr
