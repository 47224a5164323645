/*
 * Runs the level editor frame by frame, along with its menu bar and the start and end of an
 * editing session. Update takes the input state, moves the camera, draws the window groups and
 * then hands control to the current layer. A layer change is asked for through requestedLayer and
 * carried out by SetLayer, which drops the selection and rebuilds the window groups. Selected
 * cells are noted along the way, so that TakeEditedCells can report what may have changed.
 */
#include "editor/Editor.h"

#include <imgui.h>
#include <tinyxml2.h>

#include "core/GameFolder.h"
#include "core/GamePath.h"
#include "core/Model.h"
#include "editor/EditorObject.h"
#include "editor/GameSettings.h"
#include "editor/MenuBarHeight.h"
#include "platform/VirtualKeyTable.h"
#include "render/Graphics.h"
#include "world/Component.h"
#include "world/XmlFile.h"

namespace {

constexpr int kLeftKey = 0x25;
constexpr int kUpKey = 0x26;
constexpr int kRightKey = 0x27;
constexpr int kDownKey = 0x28;
constexpr float kPanStep = 0.05f;

Logger& Log() { return Model::Instance()->GetLogger(); }

// Where a group of a layer sits, and its windows in tab order.
struct GroupLayout {
    // The list does not own its array of names; the layout tables in BuildGroups are static, which
    // keeps those arrays alive between calls.
    std::initializer_list<const char*> windows;
    Vector2D position;
    Vector2D size;
};

} // namespace

Editor::Editor() : selectionBox(1.0f, 1.0f, ""), layers(this), input_(Model::Instance()->GetInput()), windows_(*this) {
    Model& model = *Model::Instance();
    model.GetConfig().ClearPickTargets();
    if (Graphics* graphics = Graphics::Current()) {
        graphics->SetCamera(&camera);
    }
    selectionBox.SetTexture("Sprites/gridbox.png");
    selectionBox.tint = Vector4(0.5f, 0.5f, 1.0f, 0.5f);
    if (Graphics* graphics = Graphics::Current()) {
        graphics->AddToView(&selectionBox);
    }
    selectionBox.Hide();
    layers.LoadPalettes();
    // currentLayer starts at 999, so this request counts as a change and SetLayer builds the first
    // window groups.
    requestedLayer = kEntitiesLayer;
    SetLayer();
    audio.Init(&model.GetAudio());
}

Editor::~Editor() {
    layers.SavePalettes();
    Pull();
    tinyxml2::XMLDocument document;
    tinyxml2::XMLElement* root = document.NewElement("Root");
    document.InsertEndChild(root);
    tinyxml2::XMLElement* config = document.NewElement("Config");
    // The open flags are registered by pointer, so they are saved before the window groups are
    // destroyed.
    Save(document, config);
    root->InsertEndChild(config);
    if (!SaveXmlDocument(document, ResolveGamePath(kSettingsFile))) {
        Log().Log(true, 1, "The editor settings could not be saved to ", kSettingsFile);
    }
    windows_.DestroyGroups();
    Model::Instance()->GetConfig().ClearPickTargets();
    if (Graphics* graphics = Graphics::Current()) {
        graphics->DetachCamera(&camera);
    }
}

void Editor::RegisterWindowFlag(const std::string& name, bool* open) { AddField(name, open, ""); }

// guiActive is the value taken by the last Update. While a GUI item is active, a key typed into it
// does not also fire a shortcut.
bool Editor::IsShortcutReleased(int key) const {
    if (guiActive || !input_.IsEdgeGateOpen() || !input_.IsKeyReleased(key)) {
        return false;
    }
    input_.SetLastInputWasGamePad(false);
    return true;
}

bool Editor::IsCtrlShortcutReleased(int key) const { return !guiActive && input_.IsCtrlComboReleased(key); }

// Ids are appended without a check for duplicates: a cell that stays selected is listed again on
// every call until TakeEditedCells empties the list.
void Editor::NoteSelectedCells() {
    for (const EditorObject* object : selection) {
        editedCells_.push_back(object->GetId());
    }
}

std::vector<unsigned> Editor::TakeEditedCells() {
    NoteSelectedCells();
    std::vector<unsigned> cells;
    cells.swap(editedCells_);
    return cells;
}

// Cells are noted before and after the work, since the frame may deselect some objects and select
// others. The cursor is worked out before the layers run because they read cursorWorld. SetLayer
// follows the layer's own update, so a layer requested during the frame is first updated in the
// next one.
void Editor::Update() {
    NoteSelectedCells();
    guiHovered = input_.IsGuiHovered();
    guiActive = ImGui::IsAnyItemActive();
    UpdateCursorAndZoom();
    PanCamera(VirtualKey::MiddleMouse);
    windows_.DrawGroups();
    UpdatePositionPick();
    switch (currentLayer) {
    case kBackgroundLayer:
        layers.UpdateBackground();
        break;
    case kEntitiesLayer:
        UpdateEntities();
        break;
    case kForegroundLayer:
        layers.UpdateForeground();
        break;
    default:
        break;
    }
    SetLayer();
    NoteSelectedCells();
    audio.Update(true);
}

void Editor::UpdateCursorAndZoom() {
    Vector2D c = input_.GetCursorPosition();
    // The wheel and the configured zoom add up to z, where 0 means zoom 1. From there up, zoom is
    // z + 1, so 2 gives 3. Below 0 it is 1 / (1 - z), so -1 gives 0.5 and -3 gives 0.25. The two
    // halves meet at 1 and the result stays above zero, which the divisions by zoom rely on.
    const float z = input_.GetMouseWheel() + Model::Instance()->GetConfig().editorZoom - 1.0f;
    const float zoom = z < 0.0f ? -1.0f / (z - 1.0f) : z + 1.0f;
    c = c / zoom;
    normalisedCursor_ = c;
    camera.zoom = zoom;
    cursorWorld = c + camera.position + camera.shakeOffset;
}

void Editor::PanCamera(int button) {
    // Dividing by the zoom keeps the movement on screen the same: at zoom 0.5 a step is 0.1 world
    // units instead of 0.05.
    const float step = kPanStep / camera.zoom;
    if (!guiActive) {
        if (input_.IsKeyHeld(kLeftKey)) {
            camera.Move(Vector2D(-step, 0.0f));
        }
        if (input_.IsKeyHeld(kRightKey)) {
            camera.Move(Vector2D(step, 0.0f));
        }
        if (input_.IsKeyHeld(kUpKey)) {
            camera.Move(Vector2D(0.0f, step));
        }
        if (input_.IsKeyHeld(kDownKey)) {
            camera.Move(Vector2D(0.0f, -step));
        }
    }
    if (!input_.IsKeyHeld(button)) {
        dragging = false;
        return;
    }
    const Vector2D cursor = input_.GetCursorPosition();
    // The first held frame only sets the anchor, so the camera does not jump. Later frames move it
    // against the cursor: from 0.2 to 0.5 at zoom 1 shifts the camera by -0.3, and the world
    // follows the mouse.
    if (!dragging) {
        dragAnchor = cursor;
        dragging = true;
    }
    camera.Move((dragAnchor - cursor) / camera.zoom);
    dragAnchor = cursor;
}

// While a pick is armed, the cursor position is written through the target pointer on every
// update, so the value follows the mouse until the left button is released.
void Editor::UpdatePositionPick() {
    ConfigData& config = Model::Instance()->GetConfig();
    if (config.positionPickTarget == nullptr) {
        return;
    }
    Vector2D picked = input_.GetCursorWorldPosition();
    if (config.positionPickRelative && !selection.empty()) {
        picked -= selection.front()->GetCellPosition();
    }
    *config.positionPickTarget = picked;
    if (!selection.empty()) {
        EditorObject& object = *selection.front();
        // The pointer does not tell which component owns the value, so all of the first selected
        // object's components except Ripple are pushed and refreshed.
        for (const std::unique_ptr<Component>& component : object.GetComponents()) {
            if (component->GetType() != ComponentTypes::Ripple) {
                component->Push();
                object.RefreshComponent(*component);
            }
        }
    }
    if (input_.IsEdgeGateOpen() && input_.IsKeyReleased(VirtualKey::LeftMouse)) {
        config.positionPickTarget = nullptr;
    }
}

void Editor::SetLayer() {
    if (requestedLayer == currentLayer) {
        return;
    }
    // The outgoing selection is released while currentLayer still names the old layer; the other
    // layers keep their selection in EditorLayers, which clears it in its own SetLayer.
    if (currentLayer == kEntitiesLayer) {
        for (EditorObject* object : selection) {
            object->ExitComponents();
            object->Deselect();
        }
        selection.clear();
        grid.UnmarkAll();
    }
    Model::Instance()->GetConfig().ClearPickTargets();
    currentLayer = requestedLayer;
    windows_.DestroyGroups();
    layers.SetLayer(currentLayer);
    BuildGroups(currentLayer);
    // The window is looked up again after the rebuild. The pointer may be null, so its users in
    // this class test it first.
    gameSettings_ = windows_.FindAs<GameSettings>("Game_Settings");
}

void Editor::BuildGroups(int layer) {
    static const GroupLayout kDecorationGroups[] = {
        {{"Resources", "Console"}, {0.2f, 0.7f}, {0.6f, 0.3f}},
        {{"Create_Mesh", "History", "Performance"}, {0.8f, 0.0f}, {0.2f, 0.5f}},
        {{"Mesh_Properties", "Help"}, {0.0f, 0.25f}, {0.2f, 0.75f}},
        {{"Options", "Mesh_Hierarchy"}, {0.8f, 0.5f}, {0.2f, 0.5f}},
    };
    static const GroupLayout kEntityGroups[] = {
        {{"Components", "Help"}, {0.0f, 0.25f}, {0.2f, 0.75f}},
        {{"Resources", "Console"}, {0.2f, 0.7f}, {0.6f, 0.3f}},
        {{"Prefabs", "History", "Performance"}, {0.8f, 0.0f}, {0.2f, 0.5f}},
        {{"Options", "Collision_Matrix", "Object_Hierarchy"}, {0.8f, 0.5f}, {0.2f, 0.5f}},
    };
    if (layer == kBackgroundLayer || layer == kForegroundLayer) {
        for (const GroupLayout& group : kDecorationGroups) {
            windows_.AddGroup(group.windows, group.position, group.size);
        }
    } else if (layer == kEntitiesLayer) {
        for (const GroupLayout& group : kEntityGroups) {
            windows_.AddGroup(group.windows, group.position, group.size);
        }
    } else {
        return;
    }
    windows_.AddGroup({"Game_Settings"}, {0.0f, 0.0f}, {0.2f, 0.25f});
}

void Editor::DrawMenuBar(GameStateManager& manager) {
    if (!ImGui::BeginMainMenuBar()) {
        return;
    }
    NoteMenuBarHeight(ImGui::GetWindowSize().y);
    if (ImGui::BeginMenu("File")) {
        ImGui::MenuItem("EDITOR MENU", nullptr, false, false);
        ImGui::Separator();
        if (ImGui::MenuItem("Exit Editor", "ESC")) {
            ExitEditor(manager);
        }
        ImGui::EndMenu();
    }
    if (ImGui::BeginMenu("Edit")) {
        ImGui::MenuItem("EDIT FUNCTIONS", nullptr, false, false);
        ImGui::Separator();
        const bool any = !selection.empty();
        // ImGui only displays the shortcut text in a menu item; the key itself has to be handled
        // elsewhere.
        if (ImGui::MenuItem("Copy", "C", false, any)) {
            CopySelection();
        }
        if (ImGui::MenuItem("Move", "M", false, any)) {
            MoveSelection();
        }
        if (ImGui::MenuItem("Delete", "DEL", false, any)) {
            DeleteSelection();
        }
        ImGui::EndMenu();
    }
    if (ImGui::BeginMenu("Windows")) {
        ImGui::MenuItem("DISPLAY SEVERAL WINDOWS", nullptr, false, false);
        for (const std::unique_ptr<GuiWindow>& window : windows_.Windows()) {
            const std::string label = "Show " + window->GetTitle();
            ImGui::MenuItem(label.c_str(), nullptr, &window->open);
        }
        ImGui::EndMenu();
    }
    if (ImGui::BeginMenu("Help")) {
        ImGui::MenuItem("HELP FOR EDITOR AND IMGUI", nullptr, false, false);
        ImGui::Separator();
        ImGui::MenuItem("ImGui User Guide", nullptr, &showUserGuide);
        ImGui::MenuItem("ImGui Style Editor", nullptr, &showStyleEditor);
        ImGui::MenuItem("About ImGUI", nullptr, &showAbout);
        ImGui::EndMenu();
    }
    ImGui::EndMainMenuBar();
    DrawHelpWindows();
}

// Each Begin gets a pointer to its flag, so the window's close button clears it. End is called
// even when Begin returns false, unlike EndMenu, which ImGui wants only after a successful
// BeginMenu.
void Editor::DrawHelpWindows() {
    const ImGuiIO& io = ImGui::GetIO();
    const ImVec2 place(io.DisplaySize.x * 0.4f, io.DisplaySize.y * 0.4f);
    const ImGuiWindowFlags flags = ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_AlwaysAutoResize;
    if (showAbout) {
        ImGui::SetNextWindowPos(place, ImGuiCond_Once);
        if (ImGui::Begin("About ImGui", &showAbout, flags)) {
            ImGui::Text("Version of ImGui: %s", ImGui::GetVersion());
            ImGui::Separator();
            ImGui::TextWrapped("%s", "Dear ImGui is written by Omar Cornut and all its contributors; it is "
                                     "licensed under the MIT License.");
        }
        ImGui::End();
    }
    if (showUserGuide) {
        ImGui::SetNextWindowPos(place, ImGuiCond_Once);
        if (ImGui::Begin("ImGui User Guide", &showUserGuide, flags)) {
            ImGui::ShowUserGuide();
        }
        ImGui::End();
    }
    if (showStyleEditor) {
        if (ImGui::Begin("Style Editor", &showStyleEditor, flags)) {
            ImGui::ShowStyleEditor();
        }
        ImGui::End();
    }
}

// "None" must come first, because index 0 means nothing is being placed. Entries are appended to
// the list, so a second call would list every prefab again.
void Editor::ScanPrefabs() {
    prefabs.emplace_back();
    prefabs.back().SetName("None");
    const std::string folder = ResolveGamePath(Model::Instance()->GetConfig().prefabDirectory);
    for (const std::string& name : ListFolder(folder)) {
        prefabs.emplace_back(folder + "/" + name);
    }
}

void Editor::LoadConfig() {
    tinyxml2::XMLDocument document;
    const tinyxml2::XMLError error = document.LoadFile(ResolveGamePath(kSettingsFile).c_str());
    // A file that cannot be read leaves the window flags at their present values.
    if (error != tinyxml2::XML_SUCCESS) {
        Log().Log(true, 1, "Error loading xml: ", static_cast<int>(error));
        return;
    }
    const tinyxml2::XMLElement* root = document.FirstChildElement();
    if (root == nullptr) {
        Log().Log(true, 1, "XML no root");
        return;
    }
    Load(root->FirstChildElement("Config"));
}

void Editor::LoadStartLevel() {
    if (gameSettings_ != nullptr) {
        LoadLevel(gameSettings_->GetLevelPath());
    }
}

void Editor::ExitEditor(GameStateManager& manager) { manager.PopState(); }

void Editor::RestoreCamera() {
    if (Graphics* graphics = Graphics::Current()) {
        graphics->SetCamera(&camera);
    }
}

void Editor::SetLevelPath(const std::string& path) {
    if (gameSettings_ != nullptr) {
        gameSettings_->SetLevelPath(path);
    }
}

// selection holds plain pointers to grid objects, so this has to run before the grid is cleared,
// as ReadLevel does. Pick targets go too, since they may point into the same objects.
void Editor::DropGridReferences() {
    carried.clear();
    for (EditorObject* object : selection) {
        object->Deselect();
    }
    selection.clear();
    Model::Instance()->GetConfig().ClearPickTargets();
}
