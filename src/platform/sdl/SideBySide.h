#pragma once
#include <algorithm>
#include <atomic>
#include <cstddef>
#include <thread>
#include <vector>

#include "platform/Threads.h"
namespace yr {

// Runs work(i) for every i below count on this thread and up to three helpers, each taking
// the next i as it finishes one: the first frame's pictures are made so.
template <class Work>
void RunSideBySide(size_t count, const Work& work) {
    std::atomic<size_t> next{0};
    auto takeSome = [&] {
        for (size_t i; (i = next++) < count;) work(i);
    };
    const int helpers = ThreadsToShareAmong(4) - 1;
    std::vector<std::thread> threads;
    for (int i = 0; i < helpers && static_cast<size_t>(i + 1) < count; ++i)
        threads.emplace_back(takeSome);
    takeSome();
    for (std::thread& t : threads) t.join();
}

}  // namespace yr
