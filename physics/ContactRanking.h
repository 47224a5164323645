#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

// Keeps the contact with the greatest key among n, the earliest one winning ties, while keys
// change a few at a time. Keys are kept in blocks with their own winners: a change marks its block,
// and the next query rescans each marked block once, then scans the block winners' keys unless a
// marked block rose above the last winner's key. NaN keys never win.
class ContactRanking {
public:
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
    void RescanBlock(std::size_t block);

    std::vector<float> keys;        // padded with the lowest key
    std::vector<int> blockWinner;   // per block: the index of its winner
    std::vector<float> blockKey;    // per block: its winner's key; padded with the lowest key to 16
    std::uint64_t changedBlocks = 0; // a bit per block whose winner is out of date
    std::size_t blockCount = 0;
    float bestKey = Lowest(); // the greatest key at the last query
};

inline void ContactRanking::Set(int index, float key)
{
    const auto slot = static_cast<std::size_t>(index);
    keys[slot] = key != key ? Lowest() : key;
    const std::size_t block = slot / BlockSize;
    changedBlocks |= std::uint64_t{1} << block;
}
