#pragma once

#include <utility>
#include <vector>

class RigidBodyC;

// Broad phase of the moving bodies: every pair (i, j), i < j, of moving bodies whose boxes may
// overlap and whose first body takes part in this step, sorted by i and then j — the order of a
// plain double loop over the body list. The boxes are widened a little, so every pair that the
// exact box test accepts is among them.
class MovingPairFinder {
public:
    const std::vector<std::pair<int, int>>& Find(const std::vector<RigidBodyC*>& bodies,
                                                 const std::vector<char>& active);

private:
    struct Extent {
        float minX, maxX, minY, maxY;
        int body;
        long long strip;
    };

    void PairWithStrip(const Extent& first, std::size_t begin, std::size_t end, float tallest,
                       const std::vector<char>& active);

    void SortPairs();

    std::vector<Extent> extents;
    std::vector<std::pair<int, int>> pairs;
    std::vector<std::pair<int, int>> sorted;
    std::vector<int> firstBegin; // per body: where its pairs start while they are counted into place
};
