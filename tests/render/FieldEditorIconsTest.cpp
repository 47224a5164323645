/*
 * Draws a position picker through the real ImGui backend and checks on the rendered pixels that
 * its two icon buttons show an image. GuiDriver runs the frame and reports the image centres, and
 * RenderScene gives the pixels back for comparison with the bare background.
 */
#include <GL/glew.h>
#include <gtest/gtest.h>
#include <imgui.h>

#include <cstdlib>
#include <filesystem>

#include "TestPaths.h"
#include "platform/Screenshot.h"
#include "render/ImGuiBackend.h"
#include "support/GuiDriver.h"
#include "support/RenderFixture.h"
#include "world/FieldWidgets.h"

namespace {

int Brightness(const Rgba& pixel) { return (pixel[0] + pixel[1] + pixel[2]) / 3; }

// Mean brightness of the 7 x 7 pixels around a point given from the top-left corner.
int MeanAround(const RenderScene& scene, ImVec2 at, int height) {
    // ImGui counts y from the top and Pixel from the bottom, hence height - y: a point 30 below
    // the top of a 180 high picture is read around row 150.
    int sum = 0;
    for (int dy = -3; dy <= 3; ++dy) {
        for (int dx = -3; dx <= 3; ++dx) {
            sum += Brightness(scene.Pixel(static_cast<int>(at.x) + dx, height - static_cast<int>(at.y) + dy));
        }
    }
    return sum / 49;
}

TEST(FieldEditorIcons, ThePickButtonsShowTheirImagesOnScreen) {
    constexpr int kWidth = 320;
    constexpr int kHeight = 180;
    RenderScene scene(kWidth, kHeight);
    // The icon files have to be in the scene's folder before the first frame asks for them.
    std::filesystem::copy(SourceDir() + "/game/Sprites/Editor", scene.Folder() + "/Sprites/Editor",
                          std::filesystem::copy_options::recursive);
    GuiDriver gui(ImVec2(kWidth, kHeight));
    ASSERT_TRUE(CreateImGuiDeviceObjects());
    Vector2D offset(0.25f, -0.5f);
    const GuiDriver::Draw draw = [&] { DrawPositionPicker("Offset", "", offset); };
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    gui.Frame(draw);
    RenderImGuiDrawLists(ImGui::GetDrawData());
    // The picture is written before the checks below, so a failing run leaves it behind too.
    if (const char* shot = std::getenv("KESTRUNE_TEST_SHOT")) {
        WriteScreenshot(shot, kWidth, kHeight);
    }
    const std::vector<ImVec2> icons = gui.ImageCentres();
    ASSERT_EQ(icons.size(), 2u);
    // The sample 40 pixels right of the second icon, on the same row, serves as the bare
    // background. It indexes icons[1], so the count has to be asserted first.
    const int background = MeanAround(scene, ImVec2(icons[1].x + 40.0f, icons[1].y), kHeight);
    for (const ImVec2& icon : icons) {
        EXPECT_GT(MeanAround(scene, icon, kHeight), background + 60) << "at " << icon.x << ", " << icon.y;
    }
    ImGui::GetIO().Fonts->SetTexID(nullptr);
    DestroyImGuiDeviceObjects();
}

} // namespace
