/*
 * Hands one task at a time to a lasting worker thread and collects its exception. Post stores the
 * call and then raises `posted`; the worker runs it and sets `finished` to the same number, which
 * WaitForSecond looks for. Both sides spin first, and only the worker goes on to sleep, on the
 * condition variable.
 */
#include "physics/SecondThread.h"

#include <system_error>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// Some hundred microseconds of waiting before the worker sleeps.
constexpr int SpinsBeforeSleep = 20000;

inline void Pause()
{
#if defined(__SSE2__)
    _mm_pause();
#else
    std::this_thread::yield();
#endif
}

} // namespace

SecondThread::~SecondThread()
{
    if (!worker.joinable())
        return;
    {
        std::lock_guard<std::mutex> lock(mutex);
        stopping = true;
    }
    posting.notify_one();
    worker.join();
}

bool SecondThread::Started()
{
    if (worker.joinable())
        return true;
    if (unavailable)
        return false;
    try {
        worker = std::thread(&SecondThread::Work, this);
    } catch (const std::system_error&) {
        unavailable = true;
    }
    return !unavailable;
}

void SecondThread::Post(Call taskCall, void* taskData)
{
    call = taskCall;
    task = taskData;
    // Both plain fields must be written before this release increment, which makes them visible to
    // the worker.
    posted.fetch_add(1, std::memory_order_release);
    // Taking the mutex after raising `posted` loses no wake-up: the worker either sees the new
    // count before it waits or has already set `sleeping`.
    std::lock_guard<std::mutex> lock(mutex);
    if (sleeping)
        posting.notify_one();
}

std::exception_ptr SecondThread::WaitForSecond()
{
    const unsigned ticket = posted.load(std::memory_order_relaxed);
    for (int spins = 0; finished.load(std::memory_order_acquire) != ticket; ++spins)
        if (spins < SpinsBeforeSleep)
            Pause();
        else
            std::this_thread::yield();
    std::exception_ptr thrown = failure;
    // Cleared so that it is not thrown again after the next task.
    failure = nullptr;
    return thrown;
}

void SecondThread::Work()
{
    unsigned done = 0;
    for (;;) {
        for (int spins = 0; spins < SpinsBeforeSleep && posted.load(std::memory_order_acquire) == done; ++spins)
            Pause();
        if (posted.load(std::memory_order_acquire) == done) {
            std::unique_lock<std::mutex> lock(mutex);
            sleeping = true;
            posting.wait(lock, [&] { return stopping || posted.load(std::memory_order_acquire) != done; });
            sleeping = false;
            if (stopping)
                return;
        }
        ++done;
        try {
            call(task);
        } catch (...) {
            failure = std::current_exception();
        }
        finished.store(done, std::memory_order_release);
    }
}
