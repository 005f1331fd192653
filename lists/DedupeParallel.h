#pragma once
// Work split over threads in chunks taken in turn; a raised cancel flag stops
// every thread at its next chunk.
#include "lists/Dedupe.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace tarnwick::dedupe {

// f(begin, end, thread) for chunks of [0, n); `progress.done` grows by each
// chunk's size. False when cancelled.
template <class F>
bool parallelChunks(int threads, qint64 n, qint64 chunk, Progress &progress, F f)
{
    std::atomic<qint64> next{0};
    threads = std::max(1, threads);
    auto worker = [&](int t) {
        for (;;) {
            if (progress.cancel.load(std::memory_order_relaxed))
                return;
            const qint64 begin = next.fetch_add(chunk);
            if (begin >= n)
                return;
            const qint64 end = std::min(n, begin + chunk);
            f(begin, end, t);
            progress.done.fetch_add(end - begin, std::memory_order_relaxed);
        }
    };
    if (threads == 1 || n <= chunk) {
        worker(0);
    } else {
        std::vector<std::thread> pool;
        for (int t = 1; t < threads; ++t)
            pool.emplace_back(worker, t);
        worker(0);
        for (std::thread &th : pool)
            th.join();
    }
    return !progress.cancel.load();
}

}  // namespace tarnwick::dedupe
