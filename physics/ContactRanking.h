#pragma once

#include "physics/CacheLineVector.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>

// Keeps the contact with the greatest key among n, the earliest one winning ties, while keys
// change a few at a time. NaN keys never win. Two ways to find the winner give the same answers:
// - Blocks: keys are kept in blocks with their own winners; a change marks its block, and the next
//   query rescans each marked block once, then scans the block winners' keys unless a marked block
//   rose above the last winner's key.
// - Wide, where the processor has 512-bit vectors: every key is kept as one integer that orders
//   like the key and then by earliest index, and a query takes the greatest of them all.
class ContactRanking {
public:
    enum class Scan { Blocks, Wide };
    static bool WideScanAvailable();

    explicit ContactRanking(Scan scan = WideScanAvailable() ? Scan::Wide : Scan::Blocks);
    // Throws std::length_error above MaxCount.
    void Reset(int count);
    void Set(int index, float key);
    // Index of the winner, or -1 when there are no entries.
    int Best();
    float Key(int index) const { return keys[static_cast<std::size_t>(index)]; }

    static constexpr std::size_t BlockSize = 16;
    // A bit per block marks the changed ones in one word.
    static constexpr int MaxCount = static_cast<int>(BlockSize) * 64;

private:
    static constexpr float Lowest() { return -std::numeric_limits<float>::infinity(); }
    static std::uint64_t Ordered(float key, int index);
    void RescanBlock(std::size_t block);
    int BestOfBlocks();

    Scan scan;
    CacheLineVector<std::uint64_t> ordered; // Wide: per key; padded with 0, below every key

    CacheLineVector<float> keys;      // padded with the lowest key
    CacheLineVector<int> blockWinner; // Blocks: per block, the index of its winner
    CacheLineVector<float> blockKey;  // Blocks: per block, its winner's key; padded with the lowest key to 16
    std::uint64_t changedBlocks = 0; // a bit per block whose winner is out of date
    std::size_t blockCount = 0;
    float bestKey = Lowest(); // the greatest key at the last query
};

// The key's bits, made to order as unsigned integers (-0 as +0, which it ties with), above the
// index counted down from the last, so that the earlier of equal keys is the greater.
inline std::uint64_t ContactRanking::Ordered(float key, int index)
{
    const float canonical = key + 0.0f;
    std::uint32_t bits;
    std::memcpy(&bits, &canonical, sizeof bits);
    bits = (bits & 0x80000000u) != 0 ? ~bits : bits | 0x80000000u;
    return std::uint64_t{bits} << 32 | static_cast<std::uint32_t>(MaxCount - 1 - index);
}

inline void ContactRanking::Set(int index, float key)
{
    const auto slot = static_cast<std::size_t>(index);
    keys[slot] = key != key ? Lowest() : key;
    if (scan == Scan::Wide) {
        ordered[slot] = Ordered(keys[slot], index);
        return;
    }
    const std::size_t block = slot / BlockSize;
    changedBlocks |= std::uint64_t{1} << block;
}
