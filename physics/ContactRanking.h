#pragma once

#include <cstddef>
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

    void RescanBlock(std::size_t block);

    std::vector<float> keys;        // padded with the lowest key
    std::vector<int> blockWinner;   // per block: the index of its winner
    std::vector<float> blockKey;    // per block: its winner's key; padded with the lowest key
    std::size_t blockCount = 0;
};
