#pragma once
// Work split over threads in chunks taken in turn; a raised cancel flag stops
// every thread at its next chunk. What a chunk throws (bad_alloc on a large
// list) stops the others too and is thrown again on the calling thread.
#include "lists/Dedupe.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace tarnwick::dedupe {

// Threads beyond the cores add no speed, only the memory each thread's
// working data takes (a comparer's caches are megabytes).
inline int usableThreads(int requested)
{
    const int cores = int(std::thread::hardware_concurrency());
    return std::max(1, cores > 0 ? std::min(requested, cores) : requested);
}

// The threads worth starting for n steps in chunks: none without a chunk of
// its own. Per-thread data is sized by this, not by what was asked.
inline int threadsFor(int threads, qint64 n, qint64 chunk)
{
    const qint64 chunks = (n + chunk - 1) / std::max<qint64>(1, chunk);
    return int(std::clamp<qint64>(chunks, 1, std::max(1, threads)));
}

// f(begin, end, thread) for chunks of [0, n), thread < threadsFor(threads, n,
// chunk); `progress.done` grows by each chunk's size. False when cancelled.
template <class F>
bool parallelChunks(int threads, qint64 n, qint64 chunk, Progress &progress, F f)
{
    std::atomic<qint64> next{0};
    std::atomic<bool> failed{false};
    std::exception_ptr failure;
    std::mutex failureMutex;
    threads = threadsFor(threads, n, chunk);
    auto worker = [&](int t) {
        try {
            for (;;) {
                if (failed.load(std::memory_order_relaxed) || progress.cancel.load(std::memory_order_relaxed))
                    return;
                const qint64 begin = next.fetch_add(chunk);
                if (begin >= n)
                    return;
                const qint64 end = std::min(n, begin + chunk);
                f(begin, end, t);
                progress.done.fetch_add(end - begin, std::memory_order_relaxed);
            }
        } catch (...) {
            std::lock_guard lock(failureMutex);
            if (!failure)
                failure = std::current_exception();
            failed = true;
        }
    };
    std::vector<std::thread> pool;
    for (int t = 1; t < threads; ++t) {
        try {
            pool.emplace_back(worker, t);
        } catch (...) {
            break;  // no thread to be had: the ones running do the work
        }
    }
    worker(0);
    for (std::thread &th : pool)
        th.join();
    if (failure)
        std::rethrow_exception(failure);
    return !progress.cancel.load();
}

}  // namespace tarnwick::dedupe
