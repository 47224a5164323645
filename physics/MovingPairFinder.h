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

    // Adds the body's widened box unless the body is static or not finite.
    void AddExtent(const std::vector<RigidBodyC*>& bodies, int body);
    // Into strip and bottom order; the last step's order is usually nearly that order already.
    void SortExtents();
    void PairWithStrip(const Extent& first, std::size_t begin, std::size_t end, const std::vector<char>& active);

    void SortPairs();

    std::vector<Extent> extents;
    std::vector<int> lastOrder; // the bodies of the last Find, in strip and bottom order
    std::vector<char> placed;   // per body: its extent is added
    std::vector<std::pair<int, int>> pairs;
    std::vector<std::pair<int, int>> sorted;
    std::vector<int> firstBegin; // per body: where its pairs start while they are counted into place
};
