#pragma once
// The coroutine names the routines use, from <coroutine> or, where the standard library
// still keeps them in <experimental/coroutine> (the browser build's), from there.
#if __has_include(<coroutine>)
#include <coroutine>
namespace yr::coro {
using std::coroutine_handle;
using std::noop_coroutine;
using std::suspend_always;
using std::suspend_never;
}  // namespace yr::coro
#else
#include <experimental/coroutine>
namespace yr::coro {
using std::experimental::coroutine_handle;
using std::experimental::noop_coroutine;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace yr::coro
#endif
