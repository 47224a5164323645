#include "physics/ContactRanking.h"

#include <limits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

constexpr float Lowest = -std::numeric_limits<float>::infinity();

// The first position of the greatest of `count` keys (a positive multiple of four, no NaN).
std::size_t FirstOfGreatest(const float* keys, std::size_t count)
{
#if defined(__SSE2__)
    __m128 greatest = _mm_loadu_ps(keys);
    for (std::size_t i = 4; i < count; i += 4)
        greatest = _mm_max_ps(greatest, _mm_loadu_ps(keys + i));
    greatest = _mm_max_ps(greatest, _mm_shuffle_ps(greatest, greatest, _MM_SHUFFLE(2, 3, 0, 1)));
    greatest = _mm_max_ps(greatest, _mm_shuffle_ps(greatest, greatest, _MM_SHUFFLE(1, 0, 3, 2)));
    for (std::size_t i = 0;; i += 4) {
        const int equal = _mm_movemask_ps(_mm_cmpeq_ps(_mm_loadu_ps(keys + i), greatest));
        if (equal != 0)
            return i + static_cast<std::size_t>(__builtin_ctz(static_cast<unsigned>(equal)));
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
    keys.assign(blockCount * BlockSize, Lowest);
    blockWinner.resize(blockCount);
    blockKey.assign(PaddedToLanes(blockCount, Lanes), Lowest);
    for (std::size_t block = 0; block < blockCount; ++block)
        blockWinner[block] = static_cast<int>(block * BlockSize);
}

void ContactRanking::Set(int index, float key)
{
    const auto slot = static_cast<std::size_t>(index);
    const float previous = keys[slot];
    keys[slot] = key != key ? Lowest : key;
    if (keys[slot] == previous)
        return;
    const std::size_t block = slot / BlockSize;
    const int winner = blockWinner[block];
    const float best = blockKey[block];
    if (index == winner) {
        if (keys[slot] < previous)
            RescanBlock(block); // the winner fell back: any entry may lead now
        else
            blockKey[block] = keys[slot];
    } else if (keys[slot] > best || (keys[slot] == best && index < winner)) {
        blockWinner[block] = index;
        blockKey[block] = keys[slot];
    }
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
