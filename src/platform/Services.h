#pragma once
#include <memory>
#include <string>

namespace yr {

class PreferenceStore;
class DeviceClock;
class TrustedClock;
class AudioBackend;
class DeviceInfo;
class AppEvents;
class HttpClient;
class ClipDecoder;
class Clipboard;

// The platform services of the running game. The app (or a test) installs real ones or
// stand-ins before building the scene; until then every accessor gives a stand-in.
class Services {
  public:
    static PreferenceStore& Prefs();
    static DeviceClock& Device();
    static TrustedClock& Trusted();
    static AudioBackend& Audio();
    static DeviceInfo& DeviceFacts();
    static AppEvents& Events();
    static HttpClient& Http();
    static Clipboard& SystemClipboard();
    static const std::string& DataDir();
    // Decodes advert clips; headless runs read only their timing. Kept across Reset.
    static std::shared_ptr<ClipDecoder> Clips();
    static void SetClipDecoder(std::shared_ptr<ClipDecoder> decoder);

    static void SetPrefs(PreferenceStore* prefs);
    static void SetDeviceClock(DeviceClock* clock);
    static void SetTrustedClock(TrustedClock* clock);
    static void SetAudio(AudioBackend* audio);
    static void SetDeviceInfo(DeviceInfo* info);
    static void SetAppEvents(AppEvents* events);
    static void SetHttp(HttpClient* http);
    static void SetClipboard(Clipboard* clipboard);
    static void SetDataDir(std::string dir);
    static void Reset();  // back to stand-ins
};

}  // namespace yr
