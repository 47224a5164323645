#pragma once

#include "physics/BoundingBox.h"

#include <array>
#include <memory>
#include <vector>

class RigidBodyC;

// One square of the static-body quadtree: up to four bodies and, once it has been full, four children
// (top-left, bottom-left, top-right, bottom-right).
class QuadTreeNode {
public:
    static constexpr int Capacity = 4;

    explicit QuadTreeNode(const BoundingBox& region);

    bool Insert(RigidBodyC* body);
    // Appends the bodies of every node whose region meets the box, each body once.
    void Query(const BoundingBox& box, std::vector<RigidBodyC*>& found) const;
    void Remove(const RigidBodyC* body);
    int CountItems() const;

    const BoundingBox& GetRegion() const { return region; }
    int GetCount() const { return count; }
    bool HasChildren() const { return children[0] != nullptr; }
    const QuadTreeNode& GetChild(int index) const { return *children[static_cast<size_t>(index)]; }

private:
    void Subdivide();

    int count = 0;
    std::array<RigidBodyC*, Capacity> items{};
    BoundingBox region;
    std::array<std::unique_ptr<QuadTreeNode>, 4> children;
};
