/*
 * Draws a group of GUI windows as one ImGui window. Draw updates the members, collects the open
 * ones, gets its rectangle from PlaceGroup and passes the open windows to DrawWindows, which the
 * owner-typed template implements. The heading prefix is read from the current game state on each
 * draw, so it follows a change of state.
 */
#include "editor/WindowHolder.h"

#include <imgui.h>

#include "core/Model.h"
#include "editor/EditorTabs.h"
#include "editor/MenuBarHeight.h"

GeneralWindowHolder::GeneralWindowHolder(std::vector<GuiWindow*> windows, Vector2D position, Vector2D size)
    : windows_(std::move(windows)), position_(position), size_(size) {
    // An empty group keeps the default name. The name is also the ImGui window ID, so groups need
    // different first titles to stay separate.
    if (!windows_.empty()) {
        name_ = windows_.front()->GetTitle();
    }
}

GroupRectangle PlaceGroup(Vector2D position, Vector2D size, float clientWidth, float clientHeight,
                          float menuBarHeight) {
    // With a client height of 1000 and a bar of 20, position.y 0.5 gives 980 * 0.5 + 20 = 510, and
    // size.y 0.5 gives 490, ending exactly at 1000.
    const float below = clientHeight - menuBarHeight;
    return {clientWidth * position.x, below * position.y + menuBarHeight, clientWidth * size.x, below * size.y};
}

void GeneralWindowHolder::Draw() {
    // Runs before the checks below, so closed windows are updated too, even outside editor mode.
    UpdateWindows();
    std::vector<GuiWindow*> openWindows;
    for (GuiWindow* window : windows_) {
        if (window->open) {
            openWindows.push_back(window);
        }
    }
    Model& model = *Model::Instance();
    if (openWindows.empty() || !model.GetDebugSettings().editorMode) {
        return;
    }
    const Window& window = model.GetWindow();
    const GroupRectangle place = PlaceGroup(position_, size_, static_cast<float>(window.GetWidth()),
                                            static_cast<float>(window.GetHeight()), MenuBarHeight());
    ImGui::SetNextWindowPos(ImVec2(place.x, place.y));
    ImGui::SetNextWindowSize(ImVec2(place.width, place.height));
    bool shown = true;
    if (ImGui::Begin(name_.c_str(), &shown, ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoCollapse)) {
        DrawWindows(openWindows);
    }
    // ImGui requires End after every Begin, even when Begin returns false.
    ImGui::End();
}

std::string GeneralWindowHolder::Prefix() {
    const GameState* top = Model::Instance()->GetGameStateManager().GetCurrentState();
    if (top == nullptr) {
        return "";
    }
    switch (top->GetStateType()) {
    case GameState::kSceneLoader:
        return "Gameplay_";
    case GameState::kLevelEditor:
        return "Editor_";
    default:
        return "";
    }
}

template <class Owner>
void WindowHolder<Owner>::DrawWindows(const std::vector<GuiWindow*>& openWindows) {
    const std::string prefix = Prefix();
    if (openWindows.size() == 1) {
        // The open window's own title: the group's name is its first window's, which may be closed.
        const std::string heading = prefix + openWindows.front()->GetTitle();
        ImGui::TextUnformatted(heading.c_str());
        ImGui::Separator();
        openWindows.front()->Draw(owner_);
        return;
    }
    EditorTabs::BeginBar(prefix + "Windows", 0);
    for (GuiWindow* window : openWindows) {
        if (EditorTabs::Item(window->GetTitle(), nullptr, 0)) {
            window->Draw(owner_);
        }
    }
    EditorTabs::EndBar();
}

class Editor;
class EntityList;
// The member template is defined in this file, so each owner type needs its instantiation here to
// link.
template class WindowHolder<Editor>;
template class WindowHolder<EntityList>;
