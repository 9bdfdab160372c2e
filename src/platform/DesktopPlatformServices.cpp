/*
 * Chooses the desktop classes behind two platform interfaces, so that callers need not name the
 * concrete types.
 */
#include "platform/CurlHttpClient.h"
#include "platform/DesktopNotifications.h"
#include "platform/PlatformServices.h"

namespace yr {

std::unique_ptr<HttpClient> MakePlatformHttpClient() {
    return std::make_unique<CurlHttpClient>();
}

std::unique_ptr<LocalNotifications> MakePlatformReminders() {
    return std::make_unique<DesktopNotifications>();
}

}  // namespace yr
