/*
 * Checks that fitting a mesh to its texture keeps the width and derives the height, and leaves the
 * scale alone while there is no loaded image.
 */
#include <gtest/gtest.h>

#include <vector>

#include "editor/MeshProperties.h"
#include "render/MeshObject.h"
#include "render/RendererTest.h"

namespace {

using MeshFitTest = RendererTest;

TEST_F(MeshFitTest, HeightFollowsTheWidthInTheLoadedImagesRatio) {
    WriteSolidPng("Sprites/wide.png", 40, 20, Red);
    MeshObject mesh("Wide", "Sprites/wide.png", 8);
    mesh.mesh.SetScale(3.0f, 1.0f);
    FinishLoads();
    MeshProperties::FitToTextureRatio(mesh);
    EXPECT_FLOAT_EQ(mesh.mesh.GetScale().x, 3.0f);
    // 40 x 20 pixels are 2 to 1, so width 3 gives height 3 / 2 = 1.5.
    EXPECT_FLOAT_EQ(mesh.mesh.GetScale().y, 1.5f);
}

TEST_F(MeshFitTest, AMeshWithoutItsImageYetKeepsItsScale) {
    WriteSolidPng("Sprites/tall.png", 20, 40, Red);
    MeshObject loading("Loading", "Sprites/tall.png", 8);
    // A mesh without a texture name is never registered.
    MeshObject unnamed("Unnamed", "", 8);
    // FinishLoads has not run yet; with the 20 x 40 image loaded, the fit would make the height 6.
    for (MeshObject* mesh : {&loading, &unnamed}) {
        mesh->mesh.SetScale(3.0f, 1.0f);
        MeshProperties::FitToTextureRatio(*mesh);
        EXPECT_FLOAT_EQ(mesh->mesh.GetScale().x, 3.0f) << mesh->GetName();
        EXPECT_FLOAT_EQ(mesh->mesh.GetScale().y, 1.0f) << mesh->GetName();
    }
    FinishLoads();
}

} // namespace
