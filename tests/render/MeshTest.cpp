/*
 * Checks the model matrix of a Mesh by numbers alone, without the renderer fixture: tile size,
 * rotation on a wide screen, and what a copy takes over.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "render/Mesh.h"

TEST(MeshMatrix, UnitMeshIsOneTile)
{
    Mesh mesh(1.0f, 1.0f, "a.png");
    const float expected[16] = {0.01459f, 0, 0, 0, 0, 0.025f, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    for (int i = 0; i < 16; ++i)
        EXPECT_FLOAT_EQ(mesh.model.m[i], expected[i]) << i;
}

TEST(MeshMatrix, RotationKeepsProportionsOnWideScreen)
{
    Mesh mesh(1.0f, 1.0f, "a.png");
    mesh.SetScale(2.0f, 1.0f);
    mesh.SetRotation(static_cast<float>(M_PI / 2));
    mesh.SetPosition(Vector2D(0.5f, 0.0f));
    Vector4 corner;
    Matrix4x4::MultVec(corner, mesh.model, Vector4(0.5f, 0.5f, 0.0f, 1.0f));
    // The quarter turn swaps the half sizes: half the height, 0.0125, goes to x times 9/16, and
    // half the width, 0.01459, to y times 16/9.
    EXPECT_NEAR(corner.x, 0.5f - 0.5625f * 0.0125f, 1e-6);
    EXPECT_NEAR(corner.y, 1.7777778f * 0.01459f, 1e-6);
}

TEST(MeshMatrix, CopyIsUnregistered)
{
    Mesh mesh(0.5f, 0.25f, "a.png");
    mesh.SetPosition(Vector2D(0.3f, -0.2f));
    mesh.drawOrder = 7;
    Mesh copy(mesh);
    EXPECT_FALSE(copy.IsRegistered());
    EXPECT_EQ(copy.drawOrder, 7);
    // Element 12 holds the x translation.
    EXPECT_FLOAT_EQ(copy.model.m[12], 0.3f);
    EXPECT_FLOAT_EQ(copy.uvScale.y, 0.25f);
}
