#include "physics/QuadTree.h"

QuadTree::QuadTree(const BoundingBox& worldBox) : root(std::make_unique<QuadTreeNode>(worldBox)) {}

bool QuadTree::Insert(RigidBodyC* body) { return root->Insert(body); }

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
    root = std::make_unique<QuadTreeNode>(region);
}

int QuadTree::CountItems() const { return root->CountItems(); }
