/*
 * Supplies the browser build's HTTP client and reminders; each call makes a new object and hands
 * its ownership to the caller.
 */
#include "platform/PlatformServices.h"
#include "platform/web/FetchHttpClient.h"
#include "platform/web/NoReminders.h"

namespace yr {

std::unique_ptr<HttpClient> MakePlatformHttpClient() {
    return std::make_unique<FetchHttpClient>();
}

std::unique_ptr<LocalNotifications> MakePlatformReminders() {
    return std::make_unique<NoReminders>();
}

}  // namespace yr
