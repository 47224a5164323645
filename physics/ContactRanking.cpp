#include "physics/ContactRanking.h"

#include <algorithm>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// The first position of the greatest of `count` keys (a positive multiple of four, no NaN), without
// jumps that depend on the keys.
inline std::size_t FirstOfGreatest(const float* keys, std::size_t count)
{
#if defined(__SSE2__)
    // Two chains of maxima halve the wait on each other.
    __m128 even = _mm_loadu_ps(keys);
    __m128 odd = even;
    std::size_t i = 4;
    for (; i + 4 < count; i += 8) {
        even = _mm_max_ps(even, _mm_loadu_ps(keys + i));
        odd = _mm_max_ps(odd, _mm_loadu_ps(keys + i + 4));
    }
    if (i < count)
        even = _mm_max_ps(even, _mm_loadu_ps(keys + i));
    __m128 greatest = _mm_max_ps(even, odd);
    greatest = _mm_max_ps(greatest, _mm_shuffle_ps(greatest, greatest, _MM_SHUFFLE(2, 3, 0, 1)));
    greatest = _mm_max_ps(greatest, _mm_shuffle_ps(greatest, greatest, _MM_SHUFFLE(1, 0, 3, 2)));
    for (std::size_t chunk = 0;; chunk += 64) {
        std::uint64_t equal = 0;
        const std::size_t end = std::min(count, chunk + 64);
        for (std::size_t i = chunk; i < end; i += 4) {
            const int lanes = _mm_movemask_ps(_mm_cmpeq_ps(_mm_loadu_ps(keys + i), greatest));
            equal |= static_cast<std::uint64_t>(lanes) << (i - chunk);
        }
        if (equal != 0)
            return chunk + static_cast<std::size_t>(__builtin_ctzll(equal));
    }
#else
    std::size_t winner = 0;
    for (std::size_t i = 1; i < count; ++i)
        if (keys[i] > keys[winner])
            winner = i;
    return winner;
#endif
}

std::size_t PaddedToLanes(std::size_t count, std::size_t lanes) { return (count + lanes - 1) / lanes * lanes; }

} // namespace

void ContactRanking::Reset(int count)
{
    const auto used = static_cast<std::size_t>(count);
    blockCount = (used + BlockSize - 1) / BlockSize;
    keys.assign(blockCount * BlockSize, Lowest());
    blockWinner.resize(blockCount);
    blockKey.assign(PaddedToLanes(blockCount, Lanes), Lowest());
    for (std::size_t block = 0; block < blockCount; ++block)
        blockWinner[block] = static_cast<int>(block * BlockSize);
}

int ContactRanking::Best() const
{
    if (blockCount == 0)
        return -1;
    return blockWinner[FirstOfGreatest(blockKey.data(), blockKey.size())];
}

void ContactRanking::RescanBlock(std::size_t block)
{
    const std::size_t begin = block * BlockSize;
    const std::size_t winner = begin + FirstOfGreatest(keys.data() + begin, BlockSize);
    blockWinner[block] = static_cast<int>(winner);
    blockKey[block] = keys[winner];
}
