/*
 * Passes control between nested coroutines and records in their shared RoutineTask which one is
 * innermost and what it waits for. Awaiting a child makes it the leaf and runs it at once; its end
 * makes the parent the leaf again, and the end of the outermost routine marks the task finished.
 */
#include "platform/Routine.h"

#include "platform/Time.h"

namespace yr {

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (handle_) handle_.destroy();
        handle_ = std::exchange(o.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

coro::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    coro::coroutine_handle<promise_type> h) noexcept {
    auto& p = h.promise();
    if (p.continuation) {
        // The continuation has lost its promise type, but ChildAwaiter stores only Routine handles
        // there, so the address converts back.
        if (p.task) p.task->leaf = Handle::from_address(p.continuation.address());
        return p.continuation;
    }
    if (p.task) p.task->finished = true;
    // With no parent to continue, control returns to whoever resumed the coroutine.
    return coro::noop_coroutine();
}

coro::coroutine_handle<> Routine::ChildAwaiter::await_suspend(Handle parent) noexcept {
    child.promise().continuation = parent;
    child.promise().task = parent.promise().task;
    if (child.promise().task) child.promise().task->leaf = child;
    return child;
}

void Routine::ChildAwaiter::await_resume() {
    // An exception that ended the child surfaces in the parent, at its co_await.
    if (child && child.promise().exception) std::rethrow_exception(child.promise().exception);
}

void NextFrame::await_suspend(Routine::Handle h) const noexcept {
    RoutineTask* t = h.promise().task;
    if (!t) return;
    t->leaf = h;
    t->wait = RoutineTask::Wait::Frame;
    t->waitFrame = Time::FrameCount();
}

void WaitSeconds::await_suspend(Routine::Handle h) const noexcept {
    RoutineTask* t = h.promise().task;
    if (!t) return;
    t->leaf = h;
    t->wait = RoutineTask::Wait::Ticks;
    t->waitFrame = Time::FrameCount();
    // The wake time is fixed when the wait begins, in game ticks.
    t->wakeTicks = Time::GameTicks() + Time::SecondsToTicks(seconds);
}

void WaitUntil::await_suspend(Routine::Handle h) const noexcept {
    RoutineTask* t = h.promise().task;
    if (!t) return;
    t->leaf = h;
    t->wait = RoutineTask::Wait::Predicate;
    t->waitFrame = Time::FrameCount();
    t->predicate = predicate;
}

}  // namespace yr
