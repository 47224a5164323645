/*
 * Lets the user pick a live entity with the mouse and edit its components while the game runs.
 * UpdateGameplay turns a left release into either the end of a position pick or a new inspected
 * entity, and DrawGameplay shows the fields. Values travel two ways: Pull refreshes the fields
 * from the running component, Push hands edited fields back to it. The entity is held by handle
 * and looked up anew through Inspected, since it can vanish between frames.
 */
#include "editor/ObjectProperties.h"

#include <imgui.h>

#include <string>

#include "core/Model.h"
#include "platform/VirtualKeyTable.h"
#include "world/Component.h"
#include "world/Entity.h"
#include "world/EntityList.h"

namespace {

constexpr int kEnterKey = 0x0D;
constexpr const char* kContextMenu = "Context";

bool LeftReleased(const Input& input) {
    return input.IsEdgeGateOpen() && input.IsKeyReleased(VirtualKey::LeftMouse);
}

std::string ElementName(const Component& component) { return std::string(ComponentName(component.GetType())); }

} // namespace

ObjectProperties::~ObjectProperties() { Model::Instance()->GetConfig().ClearPickTargets(); }

// An entity can still be found through its handle after being marked destroyed, so both cases are
// turned into null here.
Entity* ObjectProperties::Inspected() const {
    Entity* entity = inspected_.Get();
    return entity != nullptr && !entity->IsDestroyed() ? entity : nullptr;
}

void ObjectProperties::Inspect(Entity* entity) {
    // A pending pick writes into the field editors of the entity inspected until now.
    if (!inspected_.Refers(entity)) {
        Model::Instance()->GetConfig().ClearPickTargets();
    }
    // Assigned after the comparison above, which needs the old handle. Passing null clears the
    // inspection.
    inspected_ = entity != nullptr ? entity->Handle() : EntityHandle();
}

void ObjectProperties::InitGameplay(EntityList*) {
    inspected_ = EntityHandle();
    Model::Instance()->GetConfig().ClearPickTargets();
}

void ObjectProperties::PushComponents() const {
    if (Entity* entity = Inspected()) {
        for (const std::unique_ptr<Component>& component : entity->GetComponents()) {
            component->Push();
        }
    }
}

void ObjectProperties::UpdateGameplay(EntityList* list) {
    Model& model = *Model::Instance();
    Input& input = model.GetInput();
    ConfigData& config = model.GetConfig();
    // In a scene only this window's field editors start picks: one into an entity that went is dropped.
    if (Inspected() == nullptr) {
        config.ClearPickTargets();
    }
    if (!LeftReleased(input)) {
        return;
    }
    // A waiting pick uses up the release and returns, so the same click does not also inspect
    // whatever lies under the cursor.
    if (config.positionPickTarget != nullptr) {
        *config.positionPickTarget = input.GetCursorWorldPosition();
        // Disarmed at once, or the next release would overwrite the field again. The push then
        // makes the component take the picked position.
        config.positionPickTarget = nullptr;
        PushComponents();
        return;
    }
    if (!input.IsGuiHovered() && list != nullptr) {
        Inspect(list->FindEntityAt(input.GetCursorWorldPosition()));
    }
}

void ObjectProperties::DrawGameplay(EntityList*) {
    Entity* entity = Inspected();
    if (entity == nullptr) {
        inspected_ = EntityHandle();
        return;
    }
    const std::string id = "ID: " + std::to_string(entity->id);
    ImGui::TextUnformatted(id.c_str());
    Model& model = *Model::Instance();
    const Input& input = model.GetInput();
    // Edits are pushed before focus is given up: without focus the loop below pulls again and
    // would overwrite what was typed.
    if (input.IsEdgeGateOpen() && input.IsKeyReleased(kEnterKey)) {
        PushComponents();
        ImGui::SetWindowFocus(nullptr);
    }
    ConfigData& config = model.GetConfig();
    if (const Component* context = config.GetContextComponent()) {
        if (ImGui::BeginPopupContextWindow(kContextMenu)) {
            ImGui::TextUnformatted(ElementName(*context).c_str());
            ImGui::Separator();
            if (ImGui::MenuItem("Copy Component")) {
                config.SetClipboardComponent(config.GetContextComponent()->Clone());
            }
            ImGui::EndPopup();
        }
    }
    // While the window has focus the fields are not refreshed, because a pull in each frame would
    // undo an edit in progress.
    const bool focused = ImGui::IsWindowFocused(ImGuiFocusedFlags_RootAndChildWindows);
    int index = 0;
    for (const std::unique_ptr<Component>& component : entity->GetComponents()) {
        if (!focused) {
            component->Pull();
        }
        // Two components of the same type have the same header text, so the index keeps their
        // ImGui IDs apart.
        ImGui::PushID(index++);
        const bool open = ImGui::CollapsingHeader(ElementName(*component).c_str(), ImGuiTreeNodeFlags_DefaultOpen);
        // Asked before DrawEditor, because IsItemClicked refers to the last item drawn, which is
        // the header only at this point.
        const bool contextClick = !open && ImGui::IsItemClicked(ImGuiMouseButton_Right);
        if (open) {
            component->DrawEditor();
        }
        ImGui::PopID();
        // Opened after PopID because popup IDs depend on the ID stack, and BeginPopupContextWindow
        // above runs without the pushed index. The clone keeps the menu independent of the
        // entity's lifetime.
        if (contextClick) {
            config.SetContextComponent(component->Clone());
            ImGui::OpenPopup(kContextMenu);
        }
    }
}
