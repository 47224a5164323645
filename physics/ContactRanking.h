#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

// Keeps the contact with the greatest key among n, the earliest one winning ties, while keys
// change one at a time. Keys are kept in blocks with their own winners, so a change rescans at
// most one block and a query scans the block winners' keys. NaN keys never win.
class ContactRanking {
public:
    void Reset(int count);
    void Set(int index, float key);
    // Index of the winner, or -1 when there are no entries.
    int Best() const;
    float Key(int index) const { return keys[static_cast<std::size_t>(index)]; }

private:
    static constexpr std::size_t BlockSize = 16;
    static constexpr std::size_t Lanes = 4; // both arrays are padded to whole groups of this many

    static constexpr float Lowest() { return -std::numeric_limits<float>::infinity(); }
    // `taken` or `otherwise` by masking their bits: compilers keep such a choice free of jumps.
    template <typename Value>
    static Value Pick(bool take, Value taken, Value otherwise);
    void RescanBlock(std::size_t block);

    std::vector<float> keys;        // padded with the lowest key
    std::vector<int> blockWinner;   // per block: the index of its winner
    std::vector<float> blockKey;    // per block: its winner's key; padded with the lowest key
    std::size_t blockCount = 0;
};

template <typename Value>
Value ContactRanking::Pick(bool take, Value taken, Value otherwise)
{
    static_assert(sizeof(Value) == sizeof(std::uint32_t), "one word");
    std::uint32_t a = 0;
    std::uint32_t b = 0;
    std::memcpy(&a, &taken, sizeof a);
    std::memcpy(&b, &otherwise, sizeof b);
    const std::uint32_t mask = 0u - static_cast<std::uint32_t>(take);
    const std::uint32_t picked = (a & mask) | (b & ~mask);
    Value result;
    std::memcpy(&result, &picked, sizeof result);
    return result;
}

// Written to compile without jumps on the common paths: the keys change in no predictable way.
inline void ContactRanking::Set(int index, float key)
{
    const auto slot = static_cast<std::size_t>(index);
    const float previous = keys[slot];
    const float stored = key != key ? Lowest() : key;
    keys[slot] = stored;
    const std::size_t block = slot / BlockSize;
    const int winner = blockWinner[block];
    const float best = blockKey[block];
    const bool isWinner = index == winner;
    if (isWinner & (stored < previous)) {
        RescanBlock(block); // the winner fell back: any entry may lead now
        return;
    }
    const bool takes = isWinner | (stored > best) | ((stored == best) & (index < winner));
    blockWinner[block] = Pick(takes, index, winner);
    blockKey[block] = Pick(takes, stored, best);
}
