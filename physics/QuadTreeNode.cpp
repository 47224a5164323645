#include "physics/QuadTreeNode.h"

#include "physics/PhysicsDebugDraw.h"
#include "physics/RigidBodyC.h"

#include <algorithm>

QuadTreeNode::QuadTreeNode(const BoundingBox& region_) : region(region_) {}

bool QuadTreeNode::Insert(RigidBodyC* body)
{
    if (!region.Intersects(body->GetBoundingBox()))
        return false;
    if (count == Capacity)
        Subdivide();
    else
        items[static_cast<size_t>(count++)] = body;
    if (HasChildren())
        for (auto& child : children)
            child->Insert(body);
    return true;
}

void QuadTreeNode::Query(const BoundingBox& box, std::vector<RigidBodyC*>& found) const
{
    if (PhysicsDebugDraw::When(PhysicsDebugDraw::Kind::QuadTree) != nullptr)
        region.DebugDraw();
    if (!region.Intersects(box))
        return;
    for (int i = 0; i < count; ++i) {
        RigidBodyC* body = items[static_cast<size_t>(i)];
        // A body stored in several nodes is reported where it is met first.
        if (std::find(found.begin(), found.end(), body) == found.end())
            found.push_back(body);
    }
    if (HasChildren())
        for (const auto& child : children)
            child->Query(box, found);
}

void QuadTreeNode::Remove(const RigidBodyC* body)
{
    const auto used = items.begin() + count;
    const auto match = std::find(items.begin(), used, body);
    if (match != used) {
        std::move(match + 1, used, match);
        items[static_cast<size_t>(--count)] = nullptr;
    }
    if (HasChildren())
        for (auto& child : children)
            child->Remove(body);
}

int QuadTreeNode::CountItems() const
{
    int total = count;
    if (HasChildren())
        for (const auto& child : children)
            total += child->CountItems();
    return total;
}

void QuadTreeNode::Subdivide()
{
    if (HasChildren())
        return;
    const Vector2D c = region.GetPosition();
    const float w = region.GetWidth();
    const float h = region.GetHeight();
    const Vector2D centres[4] = {Vector2D(c.x - w / 4.0f, c.y + h / 4.0f), Vector2D(c.x - w / 4.0f, c.y - h / 4.0f),
                                 Vector2D(c.x + w / 4.0f, c.y + h / 4.0f), Vector2D(c.x + w / 4.0f, c.y - h / 4.0f)};
    for (size_t i = 0; i < 4; ++i) {
        BoundingBox childRegion(0.0f, 0.0f, Vector2D());
        childRegion.SetPosition(centres[i]);
        childRegion.SetWidth(w / 2.0f);
        childRegion.SetHeight(h / 2.0f);
        children[i] = std::make_unique<QuadTreeNode>(childRegion);
    }
}
