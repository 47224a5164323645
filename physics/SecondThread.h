#pragma once

#include <atomic>
#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>
#include <thread>
#include <type_traits>

// A worker thread that runs one task beside the caller's own: RunBoth returns when both are done.
// The worker starts on first use and waits a little for the next task before it sleeps, so that
// tasks posted step after step do not pay for waking it. One caller at a time.
class SecondThread {
public:
    SecondThread() = default;
    ~SecondThread();
    SecondThread(const SecondThread&) = delete;
    SecondThread& operator=(const SecondThread&) = delete;

    // Runs onSecond on the worker while onCaller runs here, or both here, one after the other,
    // where no thread can be started. Once both have finished, the caller's exception is thrown,
    // else the worker's.
    template <typename OnCaller, typename OnSecond>
    void RunBoth(OnCaller&& onCaller, OnSecond&& onSecond);

private:
    using Call = void (*)(void* task);

    // False when the worker could not be started.
    bool Started();
    void Post(Call call, void* task);
    // The worker's exception, if its task threw one.
    std::exception_ptr WaitForSecond();
    void Work();

    std::thread worker;
    bool unavailable = false; // starting the worker failed
    std::mutex mutex;
    std::condition_variable posting;
    bool stopping = false; // under the mutex
    bool sleeping = false; // under the mutex
    Call call = nullptr;
    void* task = nullptr;
    std::exception_ptr failure; // the worker's, handed over with `finished`
    std::atomic<unsigned> posted{0};
    std::atomic<unsigned> finished{0};
};

template <typename OnCaller, typename OnSecond>
void SecondThread::RunBoth(OnCaller&& onCaller, OnSecond&& onSecond)
{
    if (!Started()) {
        onCaller();
        onSecond();
        return;
    }
    using Second = std::remove_reference_t<OnSecond>;
    Post([](void* second) { (*static_cast<Second*>(second))(); },
         const_cast<void*>(static_cast<const void*>(std::addressof(onSecond))));
    std::exception_ptr own;
    try {
        onCaller();
    } catch (...) {
        own = std::current_exception();
    }
    const std::exception_ptr second = WaitForSecond();
    if (own)
        std::rethrow_exception(own);
    if (second)
        std::rethrow_exception(second);
}
