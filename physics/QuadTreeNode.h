#pragma once

#include "physics/BoundingBox.h"

#include <array>
#include <memory>
#include <vector>

class RigidBodyC;

// One square of the static-body quadtree: up to four bodies and, once it has been full, four children
// (top-left, bottom-left, top-right, bottom-right). Bodies the tree does not pass further down (see
// QuadTree) are kept beyond the four slots.
class QuadTreeNode {
public:
    static constexpr int Capacity = 4;

    // Depth is the node's distance from the root.
    QuadTreeNode(const BoundingBox& region, int depth);

    // What inserting a body with this box would take: one for every node it reaches and four for
    // every node it makes. Counting stops once the cost passes limit.
    int InsertionCost(const BoundingBox& box, int limit) const;
    void Insert(RigidBodyC* body, const BoundingBox& box);
    // The deepest node whose region holds the whole box from min to max (this one when none below does).
    QuadTreeNode& DeepestHolding(const Vector2D& min, const Vector2D& max);
    // Keeps the body here beyond the four slots.
    void Keep(RigidBodyC* body) { kept.push_back(body); }
    // Appends the bodies of every node whose region meets the box, each body once.
    void Query(const BoundingBox& box, std::vector<RigidBodyC*>& found) const;
    void Remove(const RigidBodyC* body);
    int CountItems() const;
    int CountNodes() const;

    const BoundingBox& GetRegion() const { return region; }
    int GetCount() const { return count; }
    bool HasChildren() const { return children[0] != nullptr; }
    const QuadTreeNode& GetChild(int index) const { return *children[static_cast<size_t>(index)]; }

private:
    // A full node without children passes the next body down unless it is as deep as the tree goes.
    bool Subdivides() const;
    BoundingBox ChildRegion(size_t index) const;
    void Subdivide();

    int count = 0;
    std::array<RigidBodyC*, Capacity> items{};
    BoundingBox region;
    std::array<std::unique_ptr<QuadTreeNode>, 4> children;
    int depth;
    std::vector<RigidBodyC*> kept;
};
