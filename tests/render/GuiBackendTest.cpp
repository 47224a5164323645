/*
 * Draws one ImGui window through the backend and checks both its pixels and that the GL state set
 * beforehand is back afterwards. Display size, frame time and mouse are fed in before NewFrame,
 * which reads them.
 */
#include <imgui.h>

#include "render/ImGuiBackend.h"

#include "RendererTest.h"

using GuiBackendTest = RendererTest;

TEST_F(GuiBackendTest, DrawsAWindowAndRestoresTheRendererState)
{
    ASSERT_NE(ImGui::GetCurrentContext(), nullptr);  // the engine object's
    ASSERT_TRUE(CreateImGuiDeviceObjects());
    // These known values are what the queries at the end compare with.
    glUseProgram(0);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glViewport(0, 0, 320, 180);
    glClear(GL_COLOR_BUFFER_BIT);
    GuiMouse mouse;
    FeedImGuiMouse(Vector2D(2.0f, 2.0f), Vector2D(320.0f, 180.0f), mouse);
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = ImVec2(320.0f, 180.0f);
    io.DeltaTime = 1.0f / 60.0f;
    ImGui::NewFrame();
    EXPECT_EQ(io.MousePos.x, -1.0f);  // outside the window: no mouse
    ImGui::SetNextWindowPos(ImVec2(10, 10));
    ImGui::SetNextWindowSize(ImVec2(100, 60));
    ImGui::Begin("Panel");
    // TextUnformatted takes the percent signs as plain text, while a formatting call would look
    // for arguments that are not there.
    ImGui::TextUnformatted("%s %d");
    ImGui::End();
    ImGui::Render();
    RenderImGuiDrawLists(ImGui::GetDrawData());
    ImGui::GetIO().Fonts->SetTexID(nullptr);
    // The window spans 10 to 110 across and 10 to 70 down from the top. Pixel counts rows from the
    // bottom, so 180 - 50 lies inside it, while (250, 20) lies outside.
    EXPECT_FALSE(Near(scene.Pixel(50, 180 - 50), Black, 5));
    EXPECT_COLOR(scene.Pixel(250, 20), Black);
    // Starting at -1 keeps a query that writes nothing from passing as program 0.
    GLint program = -1, src = 0;
    glGetIntegerv(GL_CURRENT_PROGRAM, &program);
    glGetIntegerv(GL_BLEND_SRC_RGB, &src);
    EXPECT_EQ(program, 0);
    EXPECT_EQ(src, GL_SRC_ALPHA);
    EXPECT_FALSE(glIsEnabled(GL_SCISSOR_TEST));
    DestroyImGuiDeviceObjects();
}
