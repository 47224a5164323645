// The component panel of the selected placed object: a section per component with its field editors, the
// context menu that copies and pastes components, removal by a section's close button, Enter to apply
// the edits, and files dropped on the window.
#include <imgui.h>

#include <sstream>

#include "core/EditorGui.h"
#include "core/GameFolder.h"
#include "core/Model.h"
#include "editor/EditorHistory.h"
#include "editor/EditorObject.h"
#include "render/MeshC.h"
#include "world/Component.h"
#include "world/ComponentLists.h"
#include "world/TransformC.h"

namespace {

constexpr int kEnterKey = 0x0D;
constexpr const char* kContextPopup = "Context";

std::string TypeName(const Component& component) { return std::string(ComponentName(component.GetType())); }

void DrawTransformPosition(const TransformC& transform) {
    std::ostringstream text;
    text << "\tPosition (" << transform.position.x << ", " << transform.position.y << ")";
    ImGui::SameLine();
    ImGui::TextUnformatted(text.str().c_str());
}

} // namespace

void EditorObject::DrawComponentsGui() {
    const std::string id = "ID: " + std::to_string(id_);
    ImGui::TextUnformatted(id.c_str());
    DrawContextMenu();
    const bool enter = Model::Instance()->GetInput().IsKeyReleased(kEnterKey);
    for (auto it = components_.begin(); it != components_.end(); ++it) {
        Component& component = **it;
        if (component.GetType() == TransformC::kType) {
            DrawTransformPosition(static_cast<const TransformC&>(component));
            continue;
        }
        bool open = true;
        if (ImGui::CollapsingHeader(TypeName(component).c_str(), &open)) {
            DrawComponentFields(component);
        } else if (ImGui::IsItemClicked(ImGuiMouseButton_Right)) {
            Model::Instance()->GetConfig().SetContextComponent(component.Clone());
        }
        if (enter) {
            RefreshComponent(component);
        }
        if (!open && RemoveComponent(component.GetType())) {
            DiscardComponent(it);
            break;
        }
    }
    ApplyDroppedFile();
    if (enter) {
        RecordAction("Updated Component Data in Object ID " + std::to_string(id_));
    }
}

void EditorObject::DrawContextMenu() {
    ConfigData& config = Model::Instance()->GetConfig();
    Component* context = config.GetContextComponent();
    if (context == nullptr || !ImGui::BeginPopupContextWindow(kContextPopup)) {
        return;
    }
    ImGui::TextUnformatted(TypeName(*context).c_str());
    ImGui::Separator();
    if (ImGui::MenuItem("Copy Component")) {
        config.SetClipboardComponent(context->Clone());
        if (Component* clipboard = config.GetClipboardComponent()) {
            clipboard->PullSoundStructs();
        }
    }
    if (const Component* clipboard = config.GetClipboardComponent()) {
        const std::string paste = "Paste " + TypeName(*clipboard) + " Component";
        if (ImGui::MenuItem(paste.c_str())) {
            PasteComponent();
        }
    }
    ImGui::EndPopup();
}

void EditorObject::DrawComponentFields(Component& component) {
    component.DrawEditor();
    switch (component.GetType()) {
    case ComponentTypes::Mesh: {
        auto& mesh = static_cast<MeshC&>(component);
        if (sprite_) {
            // The sprite's alpha shows the selection: only the colour follows the mesh.
            const Vector4 tint = mesh.GetMesh().tint;
            sprite_->tint = Vector4(tint.x, tint.y, tint.z, sprite_->tint.w);
            sprite_->colorOverlay = mesh.GetMesh().colorOverlay;
        }
        if (ImGui::Button("Fit to texture ratio")) {
            FitToTextureRatio(mesh);
        }
        ShowTooltip("Set the image ratio of the current mesh to the texture ratio");
        break;
    }
    case ComponentTypes::Rigidbody:
        component.Push();
        component.Initialize();
        component.Update(0.0f);
        break;
    default:
        break;
    }
}

void EditorObject::DiscardComponent(std::vector<std::unique_ptr<Component>>::iterator at) {
    const ComponentType type = (*at)->GetType();
    components_.erase(at);
    // A position or object-id pick may have been armed on one of its fields.
    Model::Instance()->GetConfig().ClearPickTargets();
    // As an object filled without a mesh: no sprite shows until a mesh is attached again.
    if (type == MeshC::kType && sprite_) {
        sprite_->SetScale(0.0f, 0.0f);
    }
}

void EditorObject::ApplyDroppedFile() {
    EditorHistory& history = Model::Instance()->GetEditorHistory();
    if (history.droppedFile.empty()) {
        return;
    }
    std::string path = history.droppedFile;
    // A file outside the game folder is logged and refused.
    if (MakeRelativeToGameFolder(path)) {
        DropFile(path);
    }
    history.droppedFile.clear();
}

void EditorObject::PasteComponent() {
    const Component* clipboard = Model::Instance()->GetConfig().GetClipboardComponent();
    if (clipboard == nullptr) {
        return;
    }
    Component* target = FindComponentByType(clipboard->GetType(), components_);
    if (target == nullptr) {
        if (!AddComponent(clipboard->GetType())) {
            return;
        }
        target = components_.back().get();
    }
    target->CopyFrom(*clipboard);
    RefreshComponent(*target);
}
