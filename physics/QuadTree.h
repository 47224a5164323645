#pragma once

#include "physics/QuadTreeNode.h"

#include <memory>
#include <vector>

// Region quadtree of the static bodies over the world box. A body overlapping several nodes is
// stored in each; queries still report it once.
//
// The tree is bounded so that any level's tree stays a small multiple of its body count: nodes
// at MaxDepth are not subdivided (a full one keeps further bodies beyond its slots), and one
// insertion may cost at most MaxReach (one for every node it reaches, four for every node it
// makes). A body that would cost more is kept once, in the deepest node that holds the whole of
// its box inside the world, which every query meeting the body passes through. Bodies of the size
// of a level's objects stay well within both limits, so their tree is the plain region quadtree.
class QuadTree {
public:
    static constexpr int MaxDepth = 16;
    static constexpr int MaxReach = 256;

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
    int CountNodes() const;

    const QuadTreeNode& GetRoot() const { return *root; }

private:
    std::unique_ptr<QuadTreeNode> root;
};
