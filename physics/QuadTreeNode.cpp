/*
 * Carries out the recursive work of the tree, each node handling its own bodies and then its
 * children. A body reaching a full leaf splits it and goes to the new children, while the earlier
 * four stay where they are, so queries must read inner nodes as well as leaves. InsertionCost
 * follows the same branches as Insert without changing the node, and the two must be changed
 * together.
 */
#include "physics/QuadTreeNode.h"

#include "physics/PhysicsDebugDraw.h"
#include "physics/QuadTree.h"
#include "physics/RigidBodyC.h"

#include <algorithm>

namespace {

// Edges count as inside, so a box lying on the border between two children can fit either;
// DeepestHolding takes the first.
bool Holds(const BoundingBox& region, const Vector2D& min, const Vector2D& max)
{
    return min.x >= region.GetMin().x && max.x <= region.GetMax().x && min.y >= region.GetMin().y &&
           max.y <= region.GetMax().y;
}

// A body stored in several nodes is reported where it is met first.
void AddOnce(RigidBodyC* body, std::vector<RigidBodyC*>& found)
{
    // A linear search, which keeps the order of first meeting but grows slower with the number of
    // bodies found.
    if (std::find(found.begin(), found.end(), body) == found.end())
        found.push_back(body);
}

} // namespace

QuadTreeNode::QuadTreeNode(const BoundingBox& region_, int depth_) : region(region_), depth(depth_) {}

bool QuadTreeNode::Subdivides() const { return count == Capacity && !HasChildren() && depth < QuadTree::MaxDepth; }

int QuadTreeNode::InsertionCost(const BoundingBox& box, int limit) const
{
    if (!region.Intersects(box))
        return 0;
    int cost = 1;
    // Insert would make all four children here, and empty ones take the body without splitting. A
    // box meeting two of them costs 1 + 4 + 2 = 7.
    if (Subdivides()) {
        cost += 4;
        for (size_t i = 0; i < children.size(); ++i)
            cost += ChildRegion(i).Intersects(box) ? 1 : 0;
        return cost;
    }
    if (HasChildren())
        for (const auto& child : children) {
            // Each child gets only what is left of the limit, so a result above the limit means
            // too much, not the full cost.
            cost += child->InsertionCost(box, limit - cost);
            if (cost > limit)
                return cost;
        }
    return cost;
}

void QuadTreeNode::Insert(RigidBodyC* body, const BoundingBox& box)
{
    if (!region.Intersects(box))
        return;
    if (count < Capacity)
        items[static_cast<size_t>(count++)] = body;
    else if (Subdivides())
        Subdivide();
    else if (!HasChildren())
        Keep(body);
    // Not an else branch: children made just above must receive the body in this same call. A node
    // that has a free slot again after a removal stores the body and still passes it on.
    if (HasChildren())
        for (auto& child : children)
            child->Insert(body, box);
}

QuadTreeNode& QuadTreeNode::DeepestHolding(const Vector2D& min, const Vector2D& max)
{
    if (HasChildren())
        for (auto& child : children)
            if (Holds(child->region, min, max))
                return child->DeepestHolding(min, max);
    return *this;
}

void QuadTreeNode::Query(const BoundingBox& box, std::vector<RigidBodyC*>& found) const
{
    // Drawn before the region test, so the outlines include children that the query visits but
    // rejects.
    if (PhysicsDebugDraw::When(PhysicsDebugDraw::Kind::QuadTree) != nullptr)
        region.DebugDraw();
    if (!region.Intersects(box))
        return;
    for (int i = 0; i < count; ++i)
        AddOnce(items[static_cast<size_t>(i)], found);
    for (RigidBodyC* body : kept)
        AddOnce(body, found);
    if (HasChildren())
        for (const auto& child : children)
            child->Query(box, found);
}

void QuadTreeNode::Remove(const RigidBodyC* body)
{
    const auto used = items.begin() + count;
    const auto match = std::find(items.begin(), used, body);
    if (match != used) {
        // Closes the gap, since Query reads the first count slots: A B C D without B becomes A C D
        // and null.
        std::move(match + 1, used, match);
        items[static_cast<size_t>(--count)] = nullptr;
    }
    kept.erase(std::remove(kept.begin(), kept.end(), body), kept.end());
    // Every child is asked without a region test, so removal still works when the body has moved
    // since it was inserted.
    if (HasChildren())
        for (auto& child : children)
            child->Remove(body);
}

int QuadTreeNode::CountItems() const
{
    int total = count + static_cast<int>(kept.size());
    if (HasChildren())
        for (const auto& child : children)
            total += child->CountItems();
    return total;
}

int QuadTreeNode::CountNodes() const
{
    int total = 1;
    if (HasChildren())
        for (const auto& child : children)
            total += child->CountNodes();
    return total;
}

BoundingBox QuadTreeNode::ChildRegion(size_t index) const
{
    const Vector2D c = region.GetPosition();
    const float w = region.GetWidth();
    const float h = region.GetHeight();
    // Child centres lie a quarter of the size from the middle: width 8 around x = 0 gives centres
    // -2 and 2, each 4 wide. The order must match the one the class promises.
    const Vector2D centres[4] = {Vector2D(c.x - w / 4.0f, c.y + h / 4.0f), Vector2D(c.x - w / 4.0f, c.y - h / 4.0f),
                                 Vector2D(c.x + w / 4.0f, c.y + h / 4.0f), Vector2D(c.x + w / 4.0f, c.y - h / 4.0f)};
    BoundingBox childRegion(0.0f, 0.0f, Vector2D());
    childRegion.SetPosition(centres[index]);
    childRegion.SetWidth(w / 2.0f);
    childRegion.SetHeight(h / 2.0f);
    return childRegion;
}

void QuadTreeNode::Subdivide()
{
    // All four are made together, because HasChildren looks only at the first.
    for (size_t i = 0; i < children.size(); ++i)
        children[i] = std::make_unique<QuadTreeNode>(ChildRegion(i), depth + 1);
}
