#pragma once

#include "physics/QuadTreeNode.h"

#include <memory>
#include <vector>

// Region quadtree of the static bodies over the world box. A body overlapping several nodes is
// stored in each; queries still report it once.
class QuadTree {
public:
    explicit QuadTree(const BoundingBox& worldBox);

    // False when the body's box misses the world box.
    bool Insert(RigidBodyC* body);
    // The stored bodies of every node whose region meets the box, each once, in the order first met.
    std::vector<RigidBodyC*> Query(const BoundingBox& box) const;
    void Query(const BoundingBox& box, std::vector<RigidBodyC*>& found) const;
    // Takes the body out of every node that holds it.
    void Remove(const RigidBodyC* body);
    // Every node destroyed; a new empty root over the same region.
    void Rebuild();
    // Stored items over all nodes (a body in several nodes counts in each).
    int CountItems() const;

    const QuadTreeNode& GetRoot() const { return *root; }

private:
    std::unique_ptr<QuadTreeNode> root;
};
