#pragma once

#include <cstddef>
#include <new>
#include <vector>

// Storage that starts on a cache line and fills whole lines, so that arrays written by two
// threads never share a line.
template <typename T>
struct CacheLineAllocator {
    using value_type = T;
    static constexpr std::size_t Line = 64;

    CacheLineAllocator() = default;
    template <typename U>
    CacheLineAllocator(const CacheLineAllocator<U>&) noexcept
    {
    }

    T* allocate(std::size_t n)
    {
        const std::size_t bytes = (n * sizeof(T) + Line - 1) / Line * Line;
        return static_cast<T*>(::operator new(bytes, std::align_val_t(Line)));
    }
    void deallocate(T* p, std::size_t) noexcept { ::operator delete(p, std::align_val_t(Line)); }

    template <typename U>
    bool operator==(const CacheLineAllocator<U>&) const noexcept
    {
        return true;
    }
    template <typename U>
    bool operator!=(const CacheLineAllocator<U>&) const noexcept
    {
        return false;
    }
};

template <typename T>
using CacheLineVector = std::vector<T, CacheLineAllocator<T>>;
