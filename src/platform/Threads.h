#pragma once
// Work that runs beside the game where the platform has threads; the browser build has none,
// so there the same work runs at once on the calling thread.
#include <algorithm>
#include <future>
#include <thread>
#include <type_traits>
#include <utility>

namespace yr {

#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
inline constexpr bool kHasThreads = false;
#else
inline constexpr bool kHasThreads = true;
#endif

// How many threads a piece of work may be shared among, the calling one included.
inline int ThreadsToShareAmong(int most) {
    if constexpr (!kHasThreads) return 1;
    return std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, most);
}

// std::async on a thread of its own, or the work done now and its result ready.
template <class Work>
auto RunBeside(Work work) -> std::future<std::invoke_result_t<Work>> {
    if constexpr (kHasThreads) {
        return std::async(std::launch::async, std::move(work));
    } else {
        std::packaged_task<std::invoke_result_t<Work>()> task(std::move(work));
        auto result = task.get_future();
        task();
        return result;
    }
}

}  // namespace yr
