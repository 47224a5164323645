#include "physics/ContactRanking.h"

#include <cmath>
#include <limits>

void ContactRanking::Reset(int count)
{
    leaves = 1;
    while (leaves < count)
        leaves *= 2;
    keys.assign(static_cast<std::size_t>(leaves), -std::numeric_limits<float>::infinity());
    tree.assign(static_cast<std::size_t>(2 * leaves), -1);
    for (int i = 0; i < count; ++i)
        tree[static_cast<std::size_t>(leaves + i)] = i;
    for (int node = leaves - 1; node >= 1; --node)
        tree[static_cast<std::size_t>(node)] = Winner(tree[static_cast<std::size_t>(2 * node)], tree[static_cast<std::size_t>(2 * node + 1)]);
}

void ContactRanking::Set(int index, float key)
{
    keys[static_cast<std::size_t>(index)] = std::isnan(key) ? -std::numeric_limits<float>::infinity() : key;
    for (int node = (leaves + index) / 2; node >= 1; node /= 2)
        tree[static_cast<std::size_t>(node)] = Winner(tree[static_cast<std::size_t>(2 * node)], tree[static_cast<std::size_t>(2 * node + 1)]);
}

int ContactRanking::Best() const { return tree.size() > 1 ? tree[1] : -1; }

int ContactRanking::Winner(int left, int right) const
{
    if (left < 0)
        return right;
    if (right < 0)
        return left;
    return keys[static_cast<std::size_t>(right)] > keys[static_cast<std::size_t>(left)] ? right : left;
}
