#pragma once
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/LocalNotifications.h"

namespace yr {

// Reminders through the desktop's notification service (libnotify). A thread of its own fires
// them when due, since the game loop sleeps while the window is minimised. Without libnotify
// in the build, or without a notification service, reminders are dropped with a log line.
class DesktopNotifications : public LocalNotifications {
  public:
    DesktopNotifications();
    ~DesktopNotifications() override;

    bool Initialize() override;
    void Schedule(std::int32_t id, const std::string& title, const std::string& message,
                  std::int32_t seconds) override;
    void Cancel(std::int32_t id) override;
    void CancelAll() override;

  private:
    struct Pending {
        std::int32_t id;
        std::string title;
        std::string message;
        std::chrono::steady_clock::time_point due;
    };
    void Run();
    void Show(const Pending& reminder);

    std::mutex mutex_;
    std::condition_variable wake_;
    std::vector<Pending> pending_;
    bool stopping_ = false;
    std::atomic<bool> ready_ = false;
    std::thread thread_;
};

}  // namespace yr
