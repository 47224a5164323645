#pragma once

#include <cstdint>

// Handle to one playing sound of an AudioSystem. The generation tells a handle to a
// reused channel apart from the current one; generation 0 is the empty handle.
struct AudioChannel {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;

    bool IsEmpty() const { return generation == 0; }
};
