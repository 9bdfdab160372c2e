#pragma once
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/LocalNotifications.h"

namespace yr {

// Reminders through the desktop's notification service (libnotify). A thread of its own fires
// them when due, since the game loop sleeps while the window is minimised, and opens libnotify
// for the first one. Without libnotify in the build or on the machine, or without a
// notification service, reminders are dropped with a log line.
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
    struct Library;
    void Run();
    void Show(const Pending& reminder);

    std::mutex mutex_;
    std::condition_variable wake_;
    std::vector<Pending> pending_;
    bool stopping_ = false;
    std::unique_ptr<Library> library_;  // the reminder thread's, until it is joined
    bool libraryFailed_ = false;
    std::thread thread_;
};

}  // namespace yr
