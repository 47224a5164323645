// The component panel of a placed object drawn in GUI frames of the engine's context, and pasting the
// copied component, without a window.
#include <gtest/gtest.h>
#include <imgui.h>

#include "core/Model.h"
#include "editor/EditorObject.h"
#include "editor/ObjectDirectory.h"
#include "render/MeshC.h"
#include "world/Component.h"
#include "world/ComponentLists.h"
#include "world/Factories.h"

namespace {

constexpr float kWidth = 400.0f;
constexpr float kHeight = 600.0f;

// GUI frames around a placed object's panel, with the mouse driven by the test.
class PanelFrames {
public:
    PanelFrames() {
        unsigned char* pixels = nullptr;
        int width = 0;
        int height = 0;
        ImGui::GetIO().Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
    }

    void Frame(EditorObject& object, ImVec2 mouse, bool leftDown) {
        ImGuiIO& io = ImGui::GetIO();
        io.DisplaySize = ImVec2(kWidth, kHeight);
        io.DeltaTime = 1.0f / 60.0f;
        io.MousePos = mouse;
        io.MouseDown[0] = leftDown;
        Model::Instance()->ResetEditorIds();
        ImGui::NewFrame();
        ImGui::SetNextWindowPos(ImVec2(0.0f, 0.0f));
        ImGui::SetNextWindowSize(ImVec2(kWidth, kHeight));
        ImGui::Begin("Panel", nullptr, ImGuiWindowFlags_NoTitleBar);
        object.DrawComponentsGui();
        ImGui::End();
        ImGui::Render();
    }

    void Click(EditorObject& object, ImVec2 at) {
        Frame(object, at, true);
        Frame(object, at, false);
        Frame(object, at, false);
    }
};

Vector2D* OffsetCache(MeshC& mesh) {
    auto* field = FindFieldOf(mesh.GetFields().vec2ds, mesh.GetOffset());
    return field != nullptr ? &field->cache : nullptr;
}

class ComponentPanelTest : public ::testing::Test {
protected:
    void SetUp() override {
        config_.ClearPickTargets();
        config_.SetClipboardComponent(nullptr);
    }
    void TearDown() override {
        config_.ClearPickTargets();
        config_.SetClipboardComponent(nullptr);
    }

    ConfigData& config_ = Model::Instance()->GetConfig();
    ObjectDirectory grid_;
};

// A position pick armed on a field of the mesh must not outlive the mesh: the pick would write into it.
TEST_F(ComponentPanelTest, ClosingASectionRemovesTheComponentAndDisarmsPicksOnIt) {
    EditorObject object(&grid_);
    ASSERT_TRUE(object.AddComponent(ComponentTypes::Mesh));
    ASSERT_TRUE(object.AddComponent(ComponentTypes::Ripple));
    auto* mesh = static_cast<MeshC*>(FindComponentByType(ComponentTypes::Mesh, object.GetComponents()));
    config_.positionPickTarget = OffsetCache(*mesh);
    ASSERT_NE(config_.positionPickTarget, nullptr);

    // The mesh's section is the first one, under the "ID:" line; its close button ends its row. Clicks from
    // the window's right edge inwards along the row find it (the header itself only opens and closes).
    PanelFrames frames;
    frames.Frame(object, ImVec2(-1.0f, -1.0f), false);
    const float row = 8.0f + ImGui::GetTextLineHeightWithSpacing() + ImGui::GetFrameHeight() * 0.5f;
    for (float x = kWidth - 2.0f; x > kWidth - 80.0f && object.GetComponents().size() == 2; x -= 1.0f) {
        frames.Click(object, ImVec2(x, row));
    }

    ASSERT_EQ(object.GetComponents().size(), 1u);
    EXPECT_EQ(object.GetComponents().front()->GetType(), ComponentTypes::Ripple);
    EXPECT_EQ(config_.positionPickTarget, nullptr);
}

// Pasting copies the clipboard's values into the object's component of its type, or adds one first; a
// component whose required sibling is missing is not added.
TEST_F(ComponentPanelTest, PasteCopiesIntoTheComponentOfItsTypeOrAddsOne) {
    EditorObject source(&grid_);
    ASSERT_TRUE(source.AddComponent(ComponentTypes::Mesh));
    auto* copied = static_cast<MeshC*>(FindComponentByType(ComponentTypes::Mesh, source.GetComponents()));
    copied->GetMesh().SetTexture("Sprites/props/lamp.png");
    copied->GetMesh().SetScale(3.0f, 5.0f);
    copied->Pull();
    config_.SetClipboardComponent(copied->Clone());

    EditorObject withMesh(&grid_);
    ASSERT_TRUE(withMesh.AddComponent(ComponentTypes::Mesh));
    EditorObject without(&grid_);
    ASSERT_TRUE(without.AddComponent(ComponentTypes::Sound));
    for (EditorObject* object : {&withMesh, &without}) {
        object->PasteComponent();
        const auto* mesh = static_cast<MeshC*>(FindComponentByType(ComponentTypes::Mesh, object->GetComponents()));
        ASSERT_NE(mesh, nullptr);
        EXPECT_EQ(mesh->GetMesh().textureName, "Sprites/props/lamp.png");
        EXPECT_FLOAT_EQ(mesh->GetMesh().GetScale().y, 5.0f);
        ASSERT_NE(object->GetSprite(), nullptr);
        EXPECT_FLOAT_EQ(object->GetSprite()->GetScale().y, 5.0f);
    }
    EXPECT_EQ(without.GetComponents().size(), 2u);

    std::unique_ptr<Component> button = CreateComponent(ComponentTypes::Button);
    ASSERT_NE(button, nullptr);
    button->SetType(ComponentTypes::Button);
    config_.SetClipboardComponent(std::move(button));
    EditorObject soundOnly(&grid_);
    ASSERT_TRUE(soundOnly.AddComponent(ComponentTypes::Sound));
    soundOnly.PasteComponent();
    ASSERT_EQ(soundOnly.GetComponents().size(), 1u);
    EXPECT_EQ(soundOnly.GetComponents().front()->GetType(), ComponentTypes::Sound);
}

} // namespace
