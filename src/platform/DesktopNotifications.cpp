/*
 * Holds reminders until their steady-clock deadline and shows them from one worker thread.
 * Schedule, Cancel and CancelAll change pending_ under mutex_; Run waits on wake_ for the earliest
 * deadline, takes that entry off the list and passes it to Show with the mutex released. Show is
 * where library_ and libraryFailed_ are set, on the worker alone, so they need no lock. The
 * destructor sets stopping_ and joins before it touches library_; reminders still pending then are
 * dropped.
 */
#include "platform/DesktopNotifications.h"

#include <algorithm>

#include "platform/Log.h"
#include "platform/SessionBus.h"

#ifdef YARROWEN_LIBNOTIFY
#include <libnotify/notify.h>

#include "platform/SharedLibrary.h"
#endif

namespace yr {

#ifdef YARROWEN_LIBNOTIFY
// The part of libnotify (and the GLib below it) a reminder needs.
struct DesktopNotifications::Library {
    std::unique_ptr<SharedLibrary> handle;
    decltype(&notify_init) init = nullptr;
    decltype(&notify_uninit) uninit = nullptr;
    decltype(&notify_notification_new) create = nullptr;
    decltype(&notify_notification_show) show = nullptr;
    decltype(&g_object_unref) unref = nullptr;
    decltype(&g_error_free) freeError = nullptr;

    static std::unique_ptr<Library> Open(std::string& error) {
        auto lib = std::make_unique<Library>();
        lib->handle = SharedLibrary::Open("libnotify.so.4", error);
        const SharedLibrary* h = lib->handle.get();
        // The chain stops at the first failure, so a null h is never used and no later Bind can
        // overwrite the error.
        const bool bound = h && h->Bind(lib->init, "notify_init", error) &&
                           h->Bind(lib->uninit, "notify_uninit", error) &&
                           h->Bind(lib->create, "notify_notification_new", error) &&
                           h->Bind(lib->show, "notify_notification_show", error) &&
                           h->Bind(lib->unref, "g_object_unref", error) &&
                           h->Bind(lib->freeError, "g_error_free", error);
        if (!bound) return nullptr;
        if (!lib->init("Yarrowen")) {
            error = "the notification service did not answer";
            return nullptr;
        }
        return lib;
    }
};
#else
// A complete type, though empty, because the destructor of unique_ptr<Library> needs one in this
// build too.
struct DesktopNotifications::Library {};
#endif

// thread_ is the last member declared, so the mutex, list and flags exist before Run uses them.
DesktopNotifications::DesktopNotifications() : thread_([this] { Run(); }) {}

DesktopNotifications::~DesktopNotifications() {
    {
        // Set under the mutex, or Run could test the flag, miss the notify and then sleep for
        // good.
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    thread_.join();
#ifdef YARROWEN_LIBNOTIFY
    if (library_) library_->uninit();
#endif
}

// The service itself is reached when the first reminder is due, on the reminder thread.
bool DesktopNotifications::Initialize() {
#ifdef YARROWEN_LIBNOTIFY
    return true;
#else
    Log::Info("Desktop notifications are not available");
    return false;
#endif
}

// Zero or negative seconds make the reminder due at once. An id used twice gives two entries, and
// Cancel removes both.
void DesktopNotifications::Schedule(std::int32_t id, const std::string& title,
                                    const std::string& message, std::int32_t seconds) {
    {
        std::lock_guard lock(mutex_);
        pending_.push_back(
            {id, title, message, std::chrono::steady_clock::now() + std::chrono::seconds(seconds)});
    }
    // The new reminder may be due before the one Run is waiting for.
    wake_.notify_all();
}

void DesktopNotifications::Cancel(std::int32_t id) {
    std::lock_guard lock(mutex_);
    // Run needs no wake: at the old deadline it just looks at the list again. A reminder it has
    // already taken is still shown.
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
        // Copied and erased before unlocking, since another thread may then change the list and
        // invalidate next.
        Pending reminder = *next;
        pending_.erase(next);
        lock.unlock();
        Show(reminder);
        lock.lock();
    }
}

void DesktopNotifications::Show(const Pending& reminder) {
#ifdef YARROWEN_LIBNOTIFY
    // Tried once: a failure is remembered, so later reminders neither search again nor repeat the
    // log line.
    if (!library_ && !libraryFailed_) {
        std::string why;
        if (SessionBus::Reachable(why)) library_ = Library::Open(why);
        libraryFailed_ = !library_;
        if (libraryFailed_) Log::Info("Desktop notifications are not available: " + why);
    }
    if (!library_) return;
    NotifyNotification* note =
        library_->create(reminder.title.c_str(), reminder.message.c_str(), nullptr);
    GError* error = nullptr;
    if (!library_->show(note, &error)) {
        Log::Info(std::string("Reminder not shown: ") + (error ? error->message : "unknown"));
        if (error) library_->freeError(error);
    }
    // Drops the reference that create returned, whether or not the note was shown.
    library_->unref(note);
#else
    Log::Info("Reminder not shown (no notification service): " + reminder.title);
#endif
}

}  // namespace yr
