#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace yr {

// The device's own reminders, shown while the game is in the background.
class LocalNotifications {
  public:
    virtual ~LocalNotifications() = default;
    virtual bool Initialize() = 0;
    virtual void Schedule(std::int32_t id, const std::string& title, const std::string& message,
                          std::int32_t seconds) = 0;
    virtual void Cancel(std::int32_t id) = 0;
    virtual void CancelAll() = 0;

    // The running game's service; a recording stand-in until one is installed.
    static LocalNotifications& Service();
    static void Install(LocalNotifications* service);
};

// Keeps what was asked for; tests and headless runs read it.
class RecordingLocalNotifications : public LocalNotifications {
  public:
    struct Reminder {
        std::int32_t id;
        std::string title;
        std::string message;
        std::int32_t seconds;
    };
    std::vector<Reminder> pending;
    int cancelAllCount = 0;

    bool Initialize() override { return true; }
    void Schedule(std::int32_t id, const std::string& title, const std::string& message,
                  std::int32_t seconds) override {
        pending.push_back({id, title, message, seconds});
    }
    void Cancel(std::int32_t id) override;
    void CancelAll() override {
        pending.clear();
        ++cancelAllCount;
    }
};

}  // namespace yr
