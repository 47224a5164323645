#include "physics/MovingPairFinder.h"

#include "physics/RigidBodyC.h"

#include <algorithm>
#include <cmath>

namespace {

// Slack for float rounding between these bounds and the exact overlap test.
float Slack(float centre, float half) { return 1e-5f + 1e-6f * (std::fabs(centre) + half); }

} // namespace

// The boxes are sorted into vertical strips at least as wide as the widest box, so overlapping
// boxes lie in the same strip or in neighbouring ones; within a strip they are sorted by their bottom.
const std::vector<std::pair<int, int>>& MovingPairFinder::Find(const std::vector<RigidBodyC*>& bodies,
                                                                const std::vector<char>& active)
{
    extents.clear();
    pairs.clear();
    float widest = 0.0f;
    float tallest = 0.0f;
    float left = 0.0f;
    for (std::size_t i = 0; i < bodies.size(); ++i) {
        const RigidBodyC& body = *bodies[i];
        if (body.IsStatic())
            continue;
        const Vector2D& p = body.Position;
        const Vector2D h(std::fabs(body.GetShape().halfExtents.x), std::fabs(body.GetShape().halfExtents.y));
        if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(h.x) || !std::isfinite(h.y))
            continue; // the exact test never accepts such a body
        const float slackX = Slack(p.x, h.x);
        const float slackY = Slack(p.y, h.y);
        const Extent extent{p.x - h.x - slackX, p.x + h.x + slackX, p.y - h.y - slackY, p.y + h.y + slackY,
                            static_cast<int>(i), 0};
        left = extents.empty() ? extent.minX : std::min(left, extent.minX);
        widest = std::max(widest, extent.maxX - extent.minX);
        tallest = std::max(tallest, extent.maxY - extent.minY);
        extents.push_back(extent);
    }
    const double stripWidth = static_cast<double>(widest) * 1.01 + 1e-9;
    for (Extent& extent : extents)
        extent.strip = static_cast<long long>(std::floor((static_cast<double>(extent.minX) - left) / stripWidth));
    std::sort(extents.begin(), extents.end(), [](const Extent& a, const Extent& b) {
        return a.strip != b.strip ? a.strip < b.strip : a.minY < b.minY;
    });

    std::size_t stripBegin = 0;
    while (stripBegin < extents.size()) {
        std::size_t stripEnd = stripBegin;
        while (stripEnd < extents.size() && extents[stripEnd].strip == extents[stripBegin].strip)
            ++stripEnd;
        std::size_t nextEnd = stripEnd;
        while (nextEnd < extents.size() && extents[nextEnd].strip == extents[stripBegin].strip + 1)
            ++nextEnd;
        for (std::size_t a = stripBegin; a < stripEnd; ++a) {
            PairWithStrip(extents[a], a + 1, stripEnd, tallest, active);
            PairWithStrip(extents[a], stripEnd, nextEnd, tallest, active);
        }
        stripBegin = stripEnd;
    }
    SortPairs();
    return pairs;
}

// Counted into the order of their first bodies, then each first body's few partners sorted in place.
void MovingPairFinder::SortPairs()
{
    int lastFirst = -1;
    for (const auto& pair : pairs)
        lastFirst = std::max(lastFirst, pair.first);
    const auto firstCount = static_cast<std::size_t>(lastFirst + 1);
    firstBegin.assign(firstCount + 1, 0);
    for (const auto& pair : pairs)
        ++firstBegin[static_cast<std::size_t>(pair.first) + 1];
    for (std::size_t i = 0; i < firstCount; ++i)
        firstBegin[i + 1] += firstBegin[i];
    sorted.resize(pairs.size());
    for (const auto& pair : pairs)
        sorted[firstBegin[static_cast<std::size_t>(pair.first)]++] = pair;
    for (std::size_t k = 1; k < sorted.size(); ++k) {
        const std::pair<int, int> pair = sorted[k];
        std::size_t at = k;
        for (; at > 0 && pair < sorted[at - 1]; --at)
            sorted[at] = sorted[at - 1];
        sorted[at] = pair;
    }
    pairs.swap(sorted);
}

// Pairs the box with the boxes in [begin, end) of one strip that may overlap it.
void MovingPairFinder::PairWithStrip(const Extent& first, std::size_t begin, std::size_t end, float tallest,
                                     const std::vector<char>& active)
{
    const auto lowest = std::lower_bound(extents.begin() + static_cast<long>(begin),
                                         extents.begin() + static_cast<long>(end), first.minY - tallest,
                                         [](const Extent& e, float y) { return e.minY < y; });
    for (auto second = lowest; second != extents.begin() + static_cast<long>(end) && second->minY <= first.maxY;
         ++second) {
        if (second->maxY < first.minY || second->minX > first.maxX || first.minX > second->maxX)
            continue;
        const int i = std::min(first.body, second->body);
        const int j = std::max(first.body, second->body);
        if (active[static_cast<std::size_t>(i)])
            pairs.emplace_back(i, j);
    }
}
