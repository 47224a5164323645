/*
 * Draws the component type combo in an ImGui context without a window or renderer and checks that
 * a frame without clicks changes nothing. Each test has a context of its own.
 */
#include <gtest/gtest.h>
#include <imgui.h>

#include "world/ComponentTypeCombo.h"

namespace {

// One GUI frame around draw.
template <typename Draw>
void GuiFrame(Draw&& draw) {
    // Display size and time step must be set before NewFrame.
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = ImVec2(800, 600);
    io.DeltaTime = 1.0f / 60.0f;
    ImGui::NewFrame();
    ImGui::SetNextWindowPos(ImVec2(0, 0));
    ImGui::SetNextWindowSize(ImVec2(800, 600));
    ImGui::Begin("combo");
    draw();
    ImGui::End();
    ImGui::Render();
}

class ComponentTypeComboTest : public ::testing::Test {
protected:
    void SetUp() override {
        ImGui::CreateContext();
        unsigned char* pixels = nullptr;
        int width = 0;
        int height = 0;
        // Requesting the pixels builds the font atlas, which a renderer backend would otherwise
        // do.
        ImGui::GetIO().Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
    }
    void TearDown() override { ImGui::DestroyContext(); }
};

TEST_F(ComponentTypeComboTest, ValuesUntouchedWithoutAPickAlsoOutsideTheList) {
    for (int value : {-1, 0, 21, 35, 36, 999}) {
        int shown = value;
        // Starts as true, so false must come from the call.
        bool changed = true;
        GuiFrame([&] { changed = DrawComponentTypeCombo(shown); });
        EXPECT_FALSE(changed);
        EXPECT_EQ(shown, value);
    }
}

} // namespace
