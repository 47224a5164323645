/*
 * Reads steady_clock, so changes to the system time do not disturb intervals.
 */
#include "platform/Clock.h"

#include <chrono>

std::uint64_t TickMilliseconds() {
    using namespace std::chrono;
    return static_cast<std::uint64_t>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}
