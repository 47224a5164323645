#pragma once

#include "physics/CacheLineVector.h"

#include <cstddef>

// One access per cache line of an array, in order, so that the lines are served side by side
// instead of one stall at a time in the scattered work that follows.

// Rewrites a byte of every line: lines another core has read come back ready to be written.
template <typename Array>
void ClaimLines(Array& array)
{
    auto* bytes = reinterpret_cast<volatile unsigned char*>(array.data());
    const std::size_t size = array.size() * sizeof(typename Array::value_type);
    for (std::size_t i = 0; i < size; i += CacheLineAllocator<char>::Line)
        bytes[i] = bytes[i];
}

// Asks for every line ahead of the reads.
template <typename Array>
void PrefetchLines(const Array& array)
{
    const auto* bytes = reinterpret_cast<const char*>(array.data());
    const std::size_t size = array.size() * sizeof(typename Array::value_type);
    for (std::size_t i = 0; i < size; i += CacheLineAllocator<char>::Line)
        __builtin_prefetch(bytes + i);
}
