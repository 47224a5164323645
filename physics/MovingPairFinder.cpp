#include "physics/MovingPairFinder.h"

#include "physics/RigidBodyC.h"

#include <algorithm>
#include <cmath>

namespace {

// Slack for float rounding between these bounds and the exact overlap test.
float Slack(float centre, float half) { return 1e-5f + 1e-6f * (std::fabs(centre) + half); }

} // namespace

void MovingPairFinder::AddExtent(const std::vector<RigidBodyC*>& bodies, int body)
{
    const RigidBodyC& rigid = *bodies[static_cast<std::size_t>(body)];
    if (rigid.IsStatic())
        return;
    const Vector2D& p = rigid.Position;
    const Vector2D h(std::fabs(rigid.GetShape().halfExtents.x), std::fabs(rigid.GetShape().halfExtents.y));
    if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(h.x) || !std::isfinite(h.y))
        return; // the exact test never accepts such a body
    const float slackX = Slack(p.x, h.x);
    const float slackY = Slack(p.y, h.y);
    extents.push_back({p.x - h.x - slackX, p.x + h.x + slackX, p.y - h.y - slackY, p.y + h.y + slackY, body, 0});
}

// The boxes are sorted into vertical strips at least as wide as the widest box, so overlapping
// boxes lie in the same strip or in neighbouring ones; within a strip they are sorted by their bottom.
const std::vector<std::pair<int, int>>& MovingPairFinder::Find(const std::vector<RigidBodyC*>& bodies,
                                                                const std::vector<char>& active)
{
    extents.clear();
    pairs.clear();
    // The last step's order first, then the bodies it did not hold.
    placed.assign(bodies.size(), 0);
    for (const int body : lastOrder)
        if (static_cast<std::size_t>(body) < bodies.size() && !placed[static_cast<std::size_t>(body)]) {
            placed[static_cast<std::size_t>(body)] = 1;
            AddExtent(bodies, body);
        }
    for (std::size_t i = 0; i < bodies.size(); ++i)
        if (!placed[i])
            AddExtent(bodies, static_cast<int>(i));
    float widest = 0.0f;
    float tallest = 0.0f;
    float left = extents.empty() ? 0.0f : extents.front().minX;
    for (const Extent& extent : extents) {
        left = std::min(left, extent.minX);
        widest = std::max(widest, extent.maxX - extent.minX);
        tallest = std::max(tallest, extent.maxY - extent.minY);
    }
    const double stripWidth = static_cast<double>(widest) * 1.01 + 1e-9;
    for (Extent& extent : extents)
        extent.strip = static_cast<long long>(std::floor((static_cast<double>(extent.minX) - left) / stripWidth));
    SortExtents();
    lastOrder.clear();
    for (const Extent& extent : extents)
        lastOrder.push_back(extent.body);

    // Within a strip the boxes that may reach a box from below start after it; in the next strip
    // the first one that may reach it only moves on as the strip's bottoms rise.
    std::size_t stripBegin = 0;
    while (stripBegin < extents.size()) {
        std::size_t stripEnd = stripBegin;
        while (stripEnd < extents.size() && extents[stripEnd].strip == extents[stripBegin].strip)
            ++stripEnd;
        std::size_t nextEnd = stripEnd;
        while (nextEnd < extents.size() && extents[nextEnd].strip == extents[stripBegin].strip + 1)
            ++nextEnd;
        std::size_t nextLowest = stripEnd;
        for (std::size_t a = stripBegin; a < stripEnd; ++a) {
            const float reach = extents[a].minY - tallest;
            while (nextLowest < nextEnd && extents[nextLowest].minY < reach)
                ++nextLowest;
            PairWithStrip(extents[a], a + 1, stripEnd, active);
            PairWithStrip(extents[a], nextLowest, nextEnd, active);
        }
        stripBegin = stripEnd;
    }
    SortPairs();
    return pairs;
}

void MovingPairFinder::SortExtents()
{
    const auto before = [](const Extent& a, const Extent& b) {
        return a.strip != b.strip ? a.strip < b.strip : a.minY < b.minY;
    };
    // Insertion while the order is nearly right; a sort once it plainly is not.
    const std::size_t moveLimit = 4 * extents.size() + 64;
    std::size_t moves = 0;
    for (std::size_t k = 1; k < extents.size() && moves <= moveLimit; ++k) {
        const Extent extent = extents[k];
        std::size_t at = k;
        for (; at > 0 && before(extent, extents[at - 1]) && moves <= moveLimit; --at, ++moves)
            extents[at] = extents[at - 1];
        extents[at] = extent;
    }
    if (moves > moveLimit)
        std::sort(extents.begin(), extents.end(), before);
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

// Pairs the box with the boxes from `begin` on in its strip or the next whose bottom is not above its top.
void MovingPairFinder::PairWithStrip(const Extent& first, std::size_t begin, std::size_t end,
                                     const std::vector<char>& active)
{
    for (std::size_t k = begin; k < end && extents[k].minY <= first.maxY; ++k) {
        const Extent& second = extents[k];
        if (second.maxY < first.minY || second.minX > first.maxX || first.minX > second.maxX)
            continue;
        const int i = std::min(first.body, second.body);
        const int j = std::max(first.body, second.body);
        if (active[static_cast<std::size_t>(i)])
            pairs.emplace_back(i, j);
    }
}
