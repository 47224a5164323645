/*
 * Stores bodies by region, passing the work down from a single root node. Insert prices the walk
 * before changing anything, then either spreads the body over the nodes or keeps it in one. Query
 * and Remove recurse from the same root.
 */
#include "physics/QuadTree.h"

#include "physics/RigidBodyC.h"

#include <algorithm>

QuadTree::QuadTree(const BoundingBox& worldBox) : root(std::make_unique<QuadTreeNode>(worldBox, 0)) {}

bool QuadTree::Insert(RigidBodyC* body)
{
    const BoundingBox box = body->GetBoundingBox();
    const BoundingBox& world = root->GetRegion();
    if (!world.Intersects(box))
        return false;
    if (root->InsertionCost(box, MaxReach) <= MaxReach) {
        root->Insert(body, box);
        return true;
    }
    // Clipped to the world first: a box sticking out would fit in no child and would stay at the
    // root however small its inner part is.
    const Vector2D min(std::max(box.GetMin().x, world.GetMin().x), std::max(box.GetMin().y, world.GetMin().y));
    const Vector2D max(std::min(box.GetMax().x, world.GetMax().x), std::min(box.GetMax().y, world.GetMax().y));
    root->DeepestHolding(min, max).Keep(body);
    return true;
}

std::vector<RigidBodyC*> QuadTree::Query(const BoundingBox& box) const
{
    std::vector<RigidBodyC*> found;
    Query(box, found);
    return found;
}

void QuadTree::Query(const BoundingBox& box, std::vector<RigidBodyC*>& found) const
{
    found.clear();
    root->Query(box, found);
}

void QuadTree::Remove(const RigidBodyC* body) { root->Remove(body); }

void QuadTree::Rebuild()
{
    const BoundingBox region = root->GetRegion();
    root = std::make_unique<QuadTreeNode>(region, 0);
}

int QuadTree::CountItems() const { return root->CountItems(); }

int QuadTree::CountNodes() const { return root->CountNodes(); }
