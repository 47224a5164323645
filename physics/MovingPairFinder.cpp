#include "physics/MovingPairFinder.h"

#include "physics/RigidBodyC.h"

#include <algorithm>
#include <cmath>

namespace {

// Slack for float rounding between these bounds and the exact overlap test.
float Slack(float centre, float half) { return 1e-5f + 1e-6f * (std::fabs(centre) + half); }

} // namespace

// Sort and sweep along x.
const std::vector<std::pair<int, int>>& MovingPairFinder::Find(const std::vector<RigidBodyC*>& bodies,
                                                                const std::vector<char>& active)
{
    extents.clear();
    pairs.clear();
    for (size_t i = 0; i < bodies.size(); ++i) {
        const RigidBodyC& body = *bodies[i];
        if (body.IsStatic())
            continue;
        const Vector2D& p = body.Position;
        const Vector2D h(std::fabs(body.GetShape().halfExtents.x), std::fabs(body.GetShape().halfExtents.y));
        if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(h.x) || !std::isfinite(h.y))
            continue; // the exact test never accepts such a body
        const float slackX = Slack(p.x, h.x);
        const float slackY = Slack(p.y, h.y);
        extents.push_back(Extent{p.x - h.x - slackX, p.x + h.x + slackX, p.y - h.y - slackY, p.y + h.y + slackY,
                                 static_cast<int>(i)});
    }
    std::sort(extents.begin(), extents.end(), [](const Extent& a, const Extent& b) { return a.minX < b.minX; });
    for (size_t a = 0; a < extents.size(); ++a) {
        const Extent& first = extents[a];
        for (size_t b = a + 1; b < extents.size() && extents[b].minX <= first.maxX; ++b) {
            const Extent& second = extents[b];
            if (second.minY > first.maxY || first.minY > second.maxY)
                continue;
            const int i = std::min(first.body, second.body);
            const int j = std::max(first.body, second.body);
            if (active[static_cast<size_t>(i)])
                pairs.emplace_back(i, j);
        }
    }
    std::sort(pairs.begin(), pairs.end());
    return pairs;
}
