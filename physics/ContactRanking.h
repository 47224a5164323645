#pragma once

#include <cstddef>
#include <vector>

// Keeps the contact with the greatest key among n, the earliest one winning ties, while keys
// change one at a time (a tournament tree: O(log n) per change). NaN keys never win.
class ContactRanking {
public:
    void Reset(int count);
    void Set(int index, float key);
    // Index of the winner, or -1 when there are no entries.
    int Best() const;
    float Key(int index) const { return keys[static_cast<std::size_t>(index)]; }

private:
    int Winner(int left, int right) const;

    int leaves = 0;
    std::vector<float> keys;
    std::vector<int> tree; // tree[1] is the root; leaf i sits at leaves + i
};
