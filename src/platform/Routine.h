#pragma once
#include "platform/Coroutine.h"
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace yr {

using RoutineId = uint64_t;
struct RoutineTask;

// A timed sequence written as a coroutine: `co_await WaitSeconds{5}`, `co_await NextFrame{}`,
// `co_await WaitUntil{pred}`, or `co_await Other()` to run another routine to its end.
// Routines take their arguments by value: they outlive the caller's frame.
class Routine {
public:
    struct promise_type {
        RoutineTask* task = nullptr;
        coro::coroutine_handle<> continuation;
        std::exception_ptr exception;

        Routine get_return_object() {
            return Routine(coro::coroutine_handle<promise_type>::from_promise(*this));
        }
        coro::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            coro::coroutine_handle<> await_suspend(coro::coroutine_handle<promise_type> h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { exception = std::current_exception(); }
    };
    using Handle = coro::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    ~Routine();

    Handle Release() { return std::exchange(handle_, {}); }

    // Awaiting a routine runs it inside the caller until it ends.
    struct ChildAwaiter {
        Handle child;
        bool await_ready() const noexcept { return !child || child.done(); }
        coro::coroutine_handle<> await_suspend(Handle parent) noexcept;
        void await_resume();
    };
    ChildAwaiter operator co_await() && { return ChildAwaiter{handle_}; }

private:
    Handle handle_;
};

// What a suspended routine waits for; the scheduler checks it once per frame.
struct RoutineTask {
    enum class Wait { None, Frame, Ticks, Predicate };
    RoutineId id = 0;
    class Component* owner = nullptr;
    Routine::Handle top;
    Routine::Handle leaf;
    Wait wait = Wait::None;
    int64_t waitFrame = 0;   // frame in which the wait began
    int64_t wakeTicks = 0;   // game ticks at which a timed wait ends
    std::function<bool()> predicate;
    bool finished = false;
    bool running = false;
    bool cancelAfterResume = false;  // stopped from inside its own body
};

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

// Waits this many seconds of game time.
struct WaitSeconds {
    double seconds = 0.0;
    explicit WaitSeconds(double s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

// Waits until the predicate holds, checked once per frame (from the next frame on).
struct WaitUntil {
    std::function<bool()> predicate;
    explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
    bool await_ready() const { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

}  // namespace yr
