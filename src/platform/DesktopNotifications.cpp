#include "platform/DesktopNotifications.h"

#include <algorithm>

#include "platform/Log.h"

#ifdef YARROWEN_LIBNOTIFY
#include <libnotify/notify.h>
#endif

namespace yr {

DesktopNotifications::DesktopNotifications() : thread_([this] { Run(); }) {}

DesktopNotifications::~DesktopNotifications() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    thread_.join();
#ifdef YARROWEN_LIBNOTIFY
    if (ready_) notify_uninit();
#endif
}

bool DesktopNotifications::Initialize() {
#ifdef YARROWEN_LIBNOTIFY
    std::lock_guard lock(mutex_);
    if (!ready_) ready_ = notify_init("Yarrowen");
#endif
    if (!ready_) Log::Info("Desktop notifications are not available");
    return ready_;
}

void DesktopNotifications::Schedule(std::int32_t id, const std::string& title,
                                    const std::string& message, std::int32_t seconds) {
    {
        std::lock_guard lock(mutex_);
        pending_.push_back(
            {id, title, message, std::chrono::steady_clock::now() + std::chrono::seconds(seconds)});
    }
    wake_.notify_all();
}

void DesktopNotifications::Cancel(std::int32_t id) {
    std::lock_guard lock(mutex_);
    std::erase_if(pending_, [id](const Pending& p) { return p.id == id; });
}

void DesktopNotifications::CancelAll() {
    std::lock_guard lock(mutex_);
    pending_.clear();
}

void DesktopNotifications::Run() {
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        if (pending_.empty()) {
            wake_.wait(lock);
            continue;
        }
        auto next =
            std::min_element(pending_.begin(), pending_.end(),
                             [](const Pending& a, const Pending& b) { return a.due < b.due; });
        // A copy: the wait reads its deadline again after Schedule may have grown the list.
        const auto due = next->due;
        if (due > std::chrono::steady_clock::now()) {
            wake_.wait_until(lock, due);
            continue;
        }
        Pending reminder = *next;
        pending_.erase(next);
        lock.unlock();
        Show(reminder);
        lock.lock();
    }
}

void DesktopNotifications::Show(const Pending& reminder) {
#ifdef YARROWEN_LIBNOTIFY
    if (!ready_) return;
    NotifyNotification* note =
        notify_notification_new(reminder.title.c_str(), reminder.message.c_str(), nullptr);
    GError* error = nullptr;
    if (!notify_notification_show(note, &error)) {
        Log::Info(std::string("Reminder not shown: ") + (error ? error->message : "unknown"));
        if (error) g_error_free(error);
    }
    g_object_unref(G_OBJECT(note));
#else
    Log::Info("Reminder not shown (no notification service): " + reminder.title);
#endif
}

}  // namespace yr
