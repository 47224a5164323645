/*
 * Edits the foreground and background decoration: two palettes of mesh templates and two lists of
 * placed meshes. UpdateLayer runs each frame for the active layer and either places copies of the
 * chosen palette entry or picks, box-selects and moves placed meshes. Palette index 0 is the
 * "None" entry and means that nothing is being placed. The lists own their meshes, while
 * selection_, selected_ and cursorMesh_ only point into them, so these are cleared before a list
 * is emptied. The selection box and the cursor are shared with Editor.
 */
#include "editor/EditorLayers.h"

#include <tinyxml2.h>

#include <algorithm>
#include <cmath>

#include "core/GamePath.h"
#include "core/LevelGrid.h"
#include "core/Model.h"
#include "editor/Editor.h"
#include "platform/VirtualKeyTable.h"
#include "world/XmlFile.h"

namespace {

Logger& Log() { return Model::Instance()->GetLogger(); }

std::unique_ptr<MeshObject> NoneEntry() { return std::make_unique<MeshObject>("None", "Sprites/invisible.png", 8); }

// The "None" entry is written like the others. LoadPalettes does not add one, so it relies on
// finding "None" as the first item in the file.
void WritePalette(tinyxml2::XMLDocument& document, tinyxml2::XMLElement& root, const char* name,
                  MeshObjectList& palette) {
    tinyxml2::XMLElement* layer = document.NewElement(name);
    // Fixed element names: the entry's own name is its "Name" field, whatever the user typed.
    int index = 0;
    for (const std::unique_ptr<MeshObject>& entry : palette) {
        entry->Pull();
        tinyxml2::XMLElement* item = document.NewElement(("Item" + std::to_string(index++)).c_str());
        entry->Save(document, item);
        layer->InsertEndChild(item);
    }
    root.InsertEndChild(layer);
}

// A placed or palette mesh after its fields changed: drawn at its depth, registered again.
void Place(MeshObject& mesh) {
    mesh.mesh.drawOrder = mesh.depth;
    mesh.Reregister();
    mesh.mesh.UpdateMatrix();
}

// The ends may come in either order: 2 lies between 5 and 1, while 5 does not. If both ends are
// equal nothing lies between them, so a click without a drag boxes no mesh.
bool StrictlyBetween(float value, float a, float b) { return value > std::min(a, b) && value < std::max(a, b); }

} // namespace

// Editor passes itself while still being constructed, so the pointer may only be stored here.
// ResetPalettes does not use it.
EditorLayers::EditorLayers(Editor* editor) : editor_(editor) { ResetPalettes(); }

EditorLayers::~EditorLayers() = default;

void EditorLayers::ResetPalettes() {
    ClearSelection();
    foregroundPalette_.clear();
    backgroundPalette_.clear();
    foregroundPalette_.push_back(NoneEntry());
    backgroundPalette_.push_back(NoneEntry());
    paletteIndex_ = 0;
    cursorMesh_ = nullptr;
}

// Writes to the selected meshes, so it must run while they still exist, before their list is
// cleared.
void EditorLayers::ClearSelection() {
    for (MeshObject* mesh : selection_) {
        mesh->selected = false;
    }
    selection_.clear();
    selected_ = nullptr;
    moving_ = false;
    multiSelect_ = false;
}

// The index and preview belong to the old palette and are reset. For the Entities layer the
// current lists become null, which makes AddPaletteEntry and DeleteSelected return without doing
// anything.
void EditorLayers::SetLayer(int layer) {
    ClearSelection();
    paletteIndex_ = 0;
    cursorMesh_ = nullptr;
    for (MeshObjectList* palette : {&foregroundPalette_, &backgroundPalette_}) {
        for (const std::unique_ptr<MeshObject>& entry : *palette) {
            entry->Hide();
        }
    }
    if (layer == Editor::kBackgroundLayer) {
        currentPalette_ = &backgroundPalette_;
        currentMeshes_ = &backgroundMeshes_;
    } else if (layer == Editor::kForegroundLayer) {
        currentPalette_ = &foregroundPalette_;
        currentMeshes_ = &foregroundMeshes_;
    } else {
        currentPalette_ = nullptr;
        currentMeshes_ = nullptr;
    }
}

void EditorLayers::ClearMeshes() {
    ClearSelection();
    foregroundMeshes_.clear();
    backgroundMeshes_.clear();
}

// Appends to the list, so ReadLevel calls ClearMeshes first.
void EditorLayers::ReadMeshes(const tinyxml2::XMLElement* layer, MeshObjectList& list) {
    ReadInto(layer, list, true);
    for (const std::unique_ptr<MeshObject>& mesh : list) {
        mesh->Pull();
    }
}

// Takes the items in file order whatever their element names, so palette indices follow the file.
// A null layer adds nothing.
void EditorLayers::ReadInto(const tinyxml2::XMLElement* layer, MeshObjectList& list, bool shown) {
    if (layer == nullptr) {
        return;
    }
    for (const tinyxml2::XMLElement* item = layer->FirstChildElement(); item != nullptr;
         item = item->NextSiblingElement()) {
        list.push_back(std::make_unique<MeshObject>());
        MeshObject& mesh = *list.back();
        // An empty name is saved without text, which would leave the default "None": it reads back empty.
        mesh.name.clear();
        mesh.Load(item);
        Place(mesh);
        if (shown) {
            mesh.Show();
        } else {
            mesh.Hide();
        }
    }
}

void EditorLayers::LoadPalettes() {
    const std::string path = Model::Instance()->GetConfig().layerDirectory;
    tinyxml2::XMLDocument document(true, tinyxml2::PRESERVE_WHITESPACE);
    const tinyxml2::XMLError error = document.LoadFile(ResolveGamePath(path).c_str());
    // On a failed read the method returns before touching the palettes, so the entries in memory
    // stay in use.
    if (error != tinyxml2::XML_SUCCESS) {
        Log().Log(true, 1, "Error loading xml: ", static_cast<int>(error), " (", path, ")");
        return;
    }
    const tinyxml2::XMLElement* root = document.FirstChildElement();
    if (root == nullptr) {
        Log().Log(true, 1, "Invalid xml found.");
        return;
    }
    // The palettes are read anew: selections into them go.
    ClearSelection();
    cursorMesh_ = nullptr;
    paletteIndex_ = 0;
    foregroundPalette_.clear();
    backgroundPalette_.clear();
    ReadInto(root->FirstChildElement("ForegroundLayer"), foregroundPalette_, false);
    ReadInto(root->FirstChildElement("BackgroundLayer"), backgroundPalette_, false);
}

bool EditorLayers::SavePalettes() {
    const std::string path = Model::Instance()->GetConfig().layerDirectory;
    if (!IsInsideGameFolder(path)) {
        Log().Log(true, 1, "Layer palettes refused: ", path, " is not a path inside the game folder");
        return false;
    }
    tinyxml2::XMLDocument document;
    tinyxml2::XMLElement* root = document.NewElement("Root");
    document.InsertEndChild(root);
    WritePalette(document, *root, "ForegroundLayer", foregroundPalette_);
    WritePalette(document, *root, "BackgroundLayer", backgroundPalette_);
    if (!SaveXmlDocument(document, ResolveGamePath(path))) {
        Log().Log(true, 1, "The layer palettes could not be saved to ", path);
        return false;
    }
    return true;
}

void EditorLayers::UpdateBackground() { UpdateLayer(kBackgroundDepth, backgroundPalette_, backgroundMeshes_); }

void EditorLayers::UpdateForeground() { UpdateLayer(kForegroundDepth, foregroundPalette_, foregroundMeshes_); }

// Works in a fixed order: cancel or deselect, refresh the palette preview, then place or pick, and
// lastly move. A palette index of 1 or more means placing; 0 means picking.
void EditorLayers::UpdateLayer(int depth, MeshObjectList& palette, MeshObjectList& meshes) {
    Input& input = Model::Instance()->GetInput();
    const bool gate = input.IsEdgeGateOpen();
    const bool leftReleased = gate && input.IsKeyReleased(VirtualKey::LeftMouse);
    const bool rightReleased = gate && input.IsKeyReleased(VirtualKey::RightMouse);
    const bool overGui = editor_->guiHovered;
    const Vector2D cursor = editor_->cursorWorld;
    // Kept for AddPaletteEntry, which gives new entries the depth of the layer updated last.
    newDepth_ = depth;
    // The palette may have been reloaded with fewer entries, so an index out of range falls back
    // to 0.
    if (paletteIndex_ < 0 || paletteIndex_ >= static_cast<int>(palette.size())) {
        paletteIndex_ = 0;
    }
    if (rightReleased && !editor_->guiActive) {
        paletteIndex_ = 0;
        selected_ = nullptr;
        moving_ = false;
        multiSelect_ = false;
    } else if (multiSelect_ && leftReleased && !overGui) {
        // This also ends a group move: moving_ becomes false, so the meshes stay where the
        // previous update put them. With multiSelect_ off, the same release can then pick the mesh
        // under the cursor.
        ClearSelection();
    }
    cursorMesh_ = palette.empty() ? nullptr : palette[static_cast<std::size_t>(paletteIndex_)].get();
    for (const std::unique_ptr<MeshObject>& entry : palette) {
        if (paletteIndex_ != 0 && entry.get() == cursorMesh_) {
            entry->Show();
        } else {
            entry->Hide();
        }
    }
    if (paletteIndex_ >= 1 && cursorMesh_ != nullptr) {
        cursorMesh_->SetPosition(cursor);
        if (leftReleased && !overGui) {
            // Places a copy, so the palette entry stays chosen and the next click places another.
            // Meshes are held by unique_ptr, so pointers to those already placed survive the
            // growth of the list.
            meshes.push_back(std::make_unique<MeshObject>(*cursorMesh_));
            meshes.back()->Pull();
        }
        selected_ = nullptr;
    } else {
        // The click is tried first and the box after it, so a box that encloses exactly one mesh
        // replaces the clicked one.
        if (leftReleased && !overGui && !multiSelect_) {
            selected_ = nullptr;
            PickMesh(meshes);
        }
        BoxSelect(meshes);
    }
    if (!moving_) {
        return;
    }
    if (multiSelect_) {
        for (MeshObject* mesh : selection_) {
            // Each mesh keeps the offset from the group's centre that StartMove stored, so the
            // group holds its shape around the cursor.
            mesh->SetPosition(cursor + mesh->moveOffset);
        }
    } else if (selected_ != nullptr) {
        selected_->SetPosition(cursor);
        if (leftReleased && !overGui) {
            moving_ = false;
        }
    }
}

// Finds the topmost mesh under the cursor. The caller sets selected_ to null first, or the old
// choice would compete. On equal draw order the earlier mesh in the list wins.
void EditorLayers::PickMesh(MeshObjectList& meshes) {
    const Vector2D cursor = editor_->cursorWorld;
    for (const std::unique_ptr<MeshObject>& mesh : meshes) {
        const Vector2D p = mesh->mesh.GetPosition();
        const Vector2D s = mesh->mesh.GetScale();
        // Scale counts in tiles, so a mesh of scale 2 reaches one tile width to each side of its
        // position. fabs allows for negative scales of mirrored meshes.
        const bool under = std::fabs(cursor.x - p.x) < std::fabs(s.x) * kTileWidth * 0.5f &&
                           std::fabs(cursor.y - p.y) < std::fabs(s.y) * kTileHeight * 0.5f;
        if (under && (selected_ == nullptr || mesh->mesh.drawOrder > selected_->mesh.drawOrder)) {
            selected_ = mesh.get();
            selectedSize_ = s;
        }
    }
}

// While the left button is held, stretches the box from its start to the cursor; on release,
// selects the meshes whose positions lie strictly inside. If the cursor leaves the view or passes
// over the GUI, the box keeps its last shape, and a release there still completes it.
void EditorLayers::BoxSelect(MeshObjectList& meshes) {
    Input& input = Model::Instance()->GetInput();
    const Vector2D cursor = editor_->cursorWorld;
    const Vector2D screen = input.GetCursorPosition();
    const bool inView = screen.x > -1.0f && screen.x < 1.0f && screen.y > -1.0f && screen.y < 1.0f;
    Mesh& box = editor_->selectionBox;
    // The box has its own started flag: the camera pan clears its drag flag every frame the middle button is up.
    if (input.IsKeyHeld(VirtualKey::LeftMouse) && !editor_->guiHovered && inView) {
        if (!editor_->boxStarted) {
            box.Show();
            editor_->boxStarted = true;
            editor_->boxStart = cursor;
        }
        const Vector2D start = editor_->boxStart;
        // The box is centred between its corners: x from 1 to 3 gives centre 2 and a width of -2 /
        // kTileWidth. The sign depends on the drag direction.
        box.SetPosition((start + cursor) / 2.0f);
        box.SetScale((start.x - cursor.x) / kTileWidth, (start.y - cursor.y) / kTileHeight);
        return;
    }
    if (!(input.IsEdgeGateOpen() && input.IsKeyReleased(VirtualKey::LeftMouse)) || !editor_->boxStarted) {
        return;
    }
    const Vector2D start = editor_->boxStart;
    for (MeshObject* mesh : selection_) {
        mesh->selected = false;
    }
    selection_.clear();
    for (const std::unique_ptr<MeshObject>& mesh : meshes) {
        const Vector2D p = mesh->mesh.GetPosition();
        if (StrictlyBetween(p.x, start.x, cursor.x) && StrictlyBetween(p.y, start.y, cursor.y)) {
            mesh->selected = true;
            selection_.push_back(mesh.get());
        }
    }
    if (selection_.size() > 1) {
        multiSelect_ = true;
    } else {
        // A single hit becomes selected_ and leaves the group list empty, so it is handled like a
        // clicked mesh. With no hit, selected_ keeps what PickMesh just found.
        multiSelect_ = false;
        if (selection_.size() == 1) {
            selected_ = selection_.front();
            selectedSize_ = selected_->mesh.GetScale();
            selected_->selected = false;
            selection_.clear();
        }
    }
    box.Hide();
    editor_->boxStarted = false;
}

// Stores each mesh's offset from the mean position. Meshes at x 1 and 3 have centre 2 and offsets
// -1 and 1, so with the cursor at 10 UpdateLayer puts them at 9 and 11. The emptiness test also
// prevents a division by zero.
void EditorLayers::StartMove() {
    if (!selection_.empty()) {
        Vector2D centre;
        for (MeshObject* mesh : selection_) {
            centre += mesh->mesh.GetPosition();
        }
        centre = centre / static_cast<float>(selection_.size());
        for (MeshObject* mesh : selection_) {
            mesh->moveOffset = mesh->mesh.GetPosition() - centre;
        }
        moving_ = true;
    } else if (selected_ != nullptr) {
        moving_ = true;
    }
}

// Destroys the mesh, but does not remove it from selection_, which DeleteSelected is still looping
// over and clears afterwards.
void EditorLayers::Erase(MeshObjectList& meshes, const MeshObject* mesh) {
    const auto found = std::find_if(meshes.begin(), meshes.end(),
                                    [mesh](const std::unique_ptr<MeshObject>& candidate) { return candidate.get() == mesh; });
    if (found == meshes.end()) {
        return;
    }
    // The release that ends a box can also pick a mesh inside it.
    if (selected_ == mesh) {
        selected_ = nullptr;
    }
    meshes.erase(found);
}

void EditorLayers::AddPaletteEntry() {
    if (currentPalette_ == nullptr) {
        return;
    }
    // The entry is built from the text buffers before they are emptied for the next one.
    currentPalette_->push_back(std::make_unique<MeshObject>(newName_.data(), newTexture_.data(), newDepth_));
    newName_.fill('\0');
    newTexture_.fill('\0');
}

void EditorLayers::ApplyFields(MeshObject& mesh) {
    // Push comes first, because Place then copies the depth into the draw order.
    mesh.Push();
    Place(mesh);
    mesh.Show();
}

void EditorLayers::DeleteSelected() {
    if (currentMeshes_ == nullptr) {
        return;
    }
    MeshObjectList& meshes = *currentMeshes_;
    // A group takes precedence over the single selection. The pointers dangle once their meshes
    // are erased, so the list is cleared right after the loop.
    if (!selection_.empty()) {
        for (MeshObject* mesh : selection_) {
            Erase(meshes, mesh);
        }
        selection_.clear();
        moving_ = false;
        multiSelect_ = false;
    } else if (selected_ != nullptr) {
        moving_ = false;
        Erase(meshes, selected_);
        selected_ = nullptr;
    }
}
