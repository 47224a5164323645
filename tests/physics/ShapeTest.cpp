/*
 * Checks the two box classes on their corners, containment and overlap. BoundingBox counts its
 * edge as inside for points but not for overlap with another box, whereas ShapeAABB leaves edge
 * points out. A BoundingBox stores centre, corners and sizes separately, and several tests pin
 * down which of them a call changes and which it leaves alone.
 */
#include "physics/BoundingBox.h"
#include "physics/ShapeAABB.h"

#include "PhysicsTestScene.h"

#include <gtest/gtest.h>

namespace {

// A box of world size `side` x `side` placed at the centre, as the physics makes its boxes.
BoundingBox PlacedBox(const Vector2D& centre, float side, const Vector2D& displacement = Vector2D())
{
    BoundingBox box(0.0f, 0.0f, displacement);
    // The sizes must come after the position: placing a box rebuilds its corners from a scaled
    // size that is zero here, so a later SetPosition would collapse them onto the centre.
    box.SetPosition(centre);
    box.SetWidth(side);
    box.SetHeight(side);
    return box;
}

} // namespace

TEST(BoundingBox, CellBoxKeepsWorldCornersAndRawCellCounts)
{
    const BoundingBox box(3.0f, 2.0f, Vector2D());
    EXPECT_FLOAT_EQ(box.GetMin().x, -1.5f * 0.01459f);
    EXPECT_FLOAT_EQ(box.GetMin().y, -0.025f);
    EXPECT_FLOAT_EQ(box.GetMax().x, 1.5f * 0.01459f);
    EXPECT_FLOAT_EQ(box.GetMax().y, 0.025f);
    EXPECT_EQ(box.GetWidth(), 3.0f);
    EXPECT_EQ(box.GetHeight(), 2.0f);
}

TEST(BoundingBox, HalfSizeBoxSpansTwiceTheHalfSize)
{
    const BoundingBox world = EngineWorldBox();
    EXPECT_EQ(world.GetMin().x, -2.0f);
    EXPECT_EQ(world.GetMin().y, -2.0f);
    EXPECT_EQ(world.GetMax().x, 2.0f);
    EXPECT_EQ(world.GetMax().y, 2.0f);
}

TEST(BoundingBox, EdgesContainPointsButDoNotIntersect)
{
    // Box a spans -1 to 1 and b spans 1 to 3, so they share the line x = 1 without intersecting.
    // Moving b by -0.001 puts its left side at 0.999 and creates a real overlap.
    const BoundingBox a = PlacedBox(Vector2D(), 2.0f);
    BoundingBox b = PlacedBox(Vector2D(2.0f, 0.0f), 2.0f);
    EXPECT_TRUE(a.ContainsPoint(Vector2D(1.0f, 1.0f)));
    EXPECT_FALSE(a.ContainsPoint(Vector2D(1.0f, 1.0001f)));
    EXPECT_FALSE(a.Intersects(b));
    b.Move(Vector2D(-0.001f, 0.0f));
    EXPECT_TRUE(a.Intersects(b));
    EXPECT_FLOAT_EQ(b.GetMin().x, 0.999f);
    EXPECT_FLOAT_EQ(b.GetPosition().x, 1.999f);
    EXPECT_EQ(b.GetLastDisplacement().x, -0.001f);
}

TEST(BoundingBox, SetWidthRebuildsOnlyTheXCorners)
{
    BoundingBox box(1.0f, 1.0f, Vector2D());
    box.SetPosition(Vector2D(3.0f, 4.0f));
    const float minY = box.GetMin().y;
    // SetWidth takes world units, unlike the constructor: 0.5 around the centre x of 3 gives 2.75
    // to 3.25.
    box.SetWidth(0.5f);
    EXPECT_EQ(box.GetMin().x, 2.75f);
    EXPECT_EQ(box.GetMax().x, 3.25f);
    EXPECT_EQ(box.GetMin().y, minY);
}

// Through the base: Scale multiplies centre and corners about the origin, Overlaps is Intersects,
// TestOverlap always answers false, GetBounds is the box itself, and Clone copies every member.
TEST(BoundingBox, ScaleOverlapBoundsAndCloneThroughTheShape)
{
    // The box starts with corners at 0 and 2. Scaling by 2 about the origin moves the centre from
    // 1 to 2 and the corners to 0 and 4, while the stored width remains 2.
    BoundingBox box = PlacedBox(Vector2D(1.0f, 1.0f), 2.0f, Vector2D(0.5f, 0.0f));
    Shape& shape = box;
    shape.Scale(2.0f);
    EXPECT_EQ(box.GetPosition().x, 2.0f);
    EXPECT_EQ(box.GetMin().x, 0.0f);
    EXPECT_EQ(box.GetMax().y, 4.0f);
    EXPECT_EQ(box.GetWidth(), 2.0f) << "the sizes are not scaled";

    // After scaling, the box ends at x = 4, where this one begins, so they only touch. The other
    // spans 1.5 to 2.5 and lies fully within.
    const BoundingBox touching = PlacedBox(Vector2D(5.0f, 2.0f), 2.0f);
    const BoundingBox inside = PlacedBox(Vector2D(2.0f, 2.0f), 1.0f);
    for (const BoundingBox* other : {&touching, &inside}) {
        EXPECT_EQ(shape.Overlaps(*other), box.Intersects(*other));
        EXPECT_FALSE(shape.TestOverlap(*other));
    }
    EXPECT_TRUE(shape.Overlaps(inside));
    EXPECT_FALSE(shape.Overlaps(touching));

    const BoundingBox bounds = shape.GetBounds();
    EXPECT_EQ(bounds.GetMin().x, box.GetMin().x);
    EXPECT_EQ(bounds.GetMax().y, box.GetMax().y);

    const std::unique_ptr<Shape> copy = shape.Clone();
    // Moving the original after cloning shows that the copy shares no state with it.
    box.Move(Vector2D(1.0f, 0.0f));
    const BoundingBox copied = copy->GetBounds();
    EXPECT_EQ(copied.GetMin().x, 0.0f) << "the copy is its own";
    EXPECT_EQ(copied.GetPosition().x, 2.0f);
    EXPECT_EQ(copied.GetLastDisplacement().x, 0.5f);
    EXPECT_EQ(copied.GetWidth(), 2.0f);
    // With a width of 2 in use the left corner would be at -1. It is 0 because SetPosition works
    // from the zero scaled size and not from the stored width.
    copy->SetPosition(Vector2D(0.0f, 0.0f));
    EXPECT_EQ(copy->GetBounds().GetMin().x, 0.0f) << "a placed box keeps a zero scaled size";
}

TEST(ShapeAABB, EdgePointIsOutsideTheCollisionBox)
{
    PhysicsTestScene scene;
    RigidBodyC& body = scene.Add(Vector2D(0.0f, 0.0f), Vector2D(2.0f, 2.0f));
    // Two by two cells give half extents of 0.01459 and 0.025, so the second point lies exactly on
    // the right edge, where the two classes answer differently.
    const ShapeAABB& shape = body.GetShape();
    EXPECT_TRUE(shape.ContainsPoint(Vector2D(0.01f, 0.02f)));
    EXPECT_FALSE(shape.ContainsPoint(Vector2D(0.01459f, 0.0f)));
    EXPECT_TRUE(body.GetBoundingBox().ContainsPoint(Vector2D(0.01459f, 0.0f)));
}
