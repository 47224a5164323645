#include "physics/ContactRanking.h"

#include <algorithm>
#include <limits>

namespace {
constexpr float Lowest = -std::numeric_limits<float>::infinity();
}

void ContactRanking::Reset(int count)
{
    keys.assign(static_cast<std::size_t>(count), Lowest);
    blockWinner.resize((keys.size() + BlockSize - 1) / BlockSize);
    for (std::size_t block = 0; block < blockWinner.size(); ++block)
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
    const float best = keys[static_cast<std::size_t>(winner)];
    if (index == winner) {
        if (keys[slot] < previous)
            RescanBlock(block); // the winner fell back: any entry may lead now
    } else if (keys[slot] > best || (keys[slot] == best && index < winner)) {
        blockWinner[block] = index;
    }
}

int ContactRanking::Best() const
{
    int winner = -1;
    float best = Lowest;
    for (const int candidate : blockWinner) {
        const float key = keys[static_cast<std::size_t>(candidate)];
        if (winner < 0 || key > best) {
            winner = candidate;
            best = key;
        }
    }
    return winner;
}

void ContactRanking::RescanBlock(std::size_t block)
{
    const std::size_t begin = block * BlockSize;
    const std::size_t end = std::min(begin + BlockSize, keys.size());
    std::size_t winner = begin;
    for (std::size_t i = begin + 1; i < end; ++i)
        if (keys[i] > keys[winner])
            winner = i;
    blockWinner[block] = static_cast<int>(winner);
}
