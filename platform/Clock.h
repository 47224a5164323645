#pragma once

#include <cstdint>

// Milliseconds of the monotonic clock.
std::uint64_t TickMilliseconds();
