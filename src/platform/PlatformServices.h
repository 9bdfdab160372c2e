#pragma once
#include <memory>

#include "platform/HttpClient.h"
#include "platform/LocalNotifications.h"

namespace yr {

// The outside services of the platform the game is built for, made for a real (not
// scripted) run: on a desktop libcurl and the desktop's reminders, in a browser its fetch
// and no reminders. Each build links the one definition of its platform.
std::unique_ptr<HttpClient> MakePlatformHttpClient();
std::unique_ptr<LocalNotifications> MakePlatformReminders();

}  // namespace yr
