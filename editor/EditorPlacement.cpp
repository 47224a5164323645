// Placing prefabs on the grid, selecting placed objects, carrying copies of them and deleting them.
#include <algorithm>

#include "core/LevelGrid.h"
#include "core/Model.h"
#include "world/ComponentLists.h"
#include "editor/ComponentSiblings.h"
#include "editor/Editor.h"
#include "editor/EditorObject.h"
#include "physics/RigidBodyC.h"
#include "platform/VirtualKeyTable.h"

namespace {

constexpr int kEscapeKey = 27;
constexpr int kDigitZero = '0';
constexpr int kDigitKeys = 10;

EditorHistory& History() { return Model::Instance()->GetEditorHistory(); }

// While a position or object-id pick is armed, clicks belong to the pick: placing, dropping and
// box selection all stand back.
bool PickerSet() {
    const ConfigData& config = Model::Instance()->GetConfig();
    return config.positionPickTarget != nullptr || config.entityIdPickTarget != nullptr;
}

bool InsideGameView(Vector2D cursor) { return cursor.x > -1.0f && cursor.x < 1.0f && cursor.y > -1.0f && cursor.y < 1.0f; }

// An object without a rigid body is carried as if it were 1 x 1.
Vector2D CarriedSize(const EditorObject& object) {
    const auto* body = static_cast<const RigidBodyC*>(FindComponentByType(RigidBodyC::kType, object.GetComponents()));
    return body != nullptr ? body->Hitbox_Size : Vector2D(1.0f, 1.0f);
}

} // namespace

// Tests a held button, not a fresh press, so it stays true on every frame of a hold and one drag
// can place several prefabs.
bool Editor::IsWorldClick() const {
    return input_.IsKeyHeld(VirtualKey::LeftMouse) && !guiHovered && !PickerSet();
}

// Index 0 stands for "no prefab", so entry 0 is not returned even though it exists in the list.
PrefabEntry* Editor::PlacingEntry() {
    if (placingIndex <= 0 || placingIndex >= static_cast<int>(prefabs.size())) {
        return nullptr;
    }
    return &prefabs[static_cast<std::size_t>(placingIndex)];
}

// Runs one of two modes per call. With chosenIndex 0 it carries copies or handles the selection
// box; with another index it drops the selection and places that prefab under the cursor.
void Editor::UpdateEntities() {
    const bool gate = input_.IsEdgeGateOpen();
    if (gate && !guiActive && input_.IsKeyReleased(VirtualKey::RightMouse)) {
        chosenIndex = 0;
    }
    // Only the first ten prefabs have a digit key. With 4 prefabs the keys 0 to 3 work, and 0
    // returns to selecting.
    const int digits = std::min(static_cast<int>(prefabs.size()), kDigitKeys);
    for (int i = 0; i < digits; ++i) {
        if (IsShortcutReleased(kDigitZero + i)) {
            chosenIndex = i;
        }
    }
    // The index outlives changes to the prefab list, so it is checked again before it is used
    // below.
    if (chosenIndex < 0 || chosenIndex >= static_cast<int>(prefabs.size())) {
        chosenIndex = 0;
    }
    if (chosenIndex == 0) {
        if (PrefabEntry* entry = PlacingEntry()) {
            entry->HidePreview();
        }
        placingIndex = 0;
        if (UpdateCarried()) {
            UpdateSelectionBox();
        }
        return;
    }
    for (EditorObject* object : selection) {
        object->ClearGridboxes();
    }
    selection.clear();
    // Previews change over only when the choice does: the old one is hidden and the new entry is
    // initialised on first use. On later frames the preview just follows the cursor.
    if (placingIndex != chosenIndex) {
        for (PrefabEntry& entry : prefabs) {
            entry.HidePreview();
        }
        placingIndex = chosenIndex;
        PrefabEntry& entry = prefabs[static_cast<std::size_t>(placingIndex)];
        if (!entry.IsInitialised()) {
            entry.Initialize();
        }
        entry.ShowPreview();
    }
    PrefabEntry& entry = prefabs[static_cast<std::size_t>(placingIndex)];
    entry.SetPreviewPosition(cursorWorld.x, cursorWorld.y);
    // Last frame's marks go first, or the footprint would leave a trail behind the cursor.
    grid.UnmarkAll();
    grid.MarkFootprint(cursorWorld, entry.GetSizeInCells());
    if (!input_.IsGuiHovered() && IsWorldClick()) {
        // A null result means nothing was placed, and then no history step is recorded.
        if (EditorObject* placed = grid.PlacePrefab(entry)) {
            History().Record("Placed " + entry.GetName() + " at " + std::to_string(placed->GetId()));
        }
    }
}

// Returns true only if nothing was carried on entry. The frame that cancels or drops returns false
// too, so the same click does not also start a selection box in that frame.
bool Editor::UpdateCarried() {
    grid.UnmarkAll();
    if (carried.empty()) {
        return true;
    }
    grid.ClearBlocked();
    for (CarriedObject& record : carried) {
        record.copy->SetSpritePosition(cursorWorld + record.offset);
        grid.MarkCarried(record.copy->GetPosition(), CarriedSize(*record.copy));
    }
    // Cancelling a move needs no restoring: the originals stay in the grid until the drop, and
    // only the copies are thrown away.
    if (input_.IsKeyHeld(kEscapeKey) || input_.IsKeyHeld(VirtualKey::RightMouse)) {
        for (EditorObject* object : selection) {
            object->Deselect();
        }
        selection.clear();
        carried.clear();
        return false;
    }
    // A drop that would leave the grid or take another object's cells is refused: carrying goes on.
    if (!IsWorldClick() || grid.IsBlocked() || !grid.CanDrop(carried)) {
        return false;
    }
    // A move takes the originals out before AddCarried puts the copies in, so a copy may land on
    // cells its own original held. The selection still points at those originals and is emptied
    // right after.
    if (!copyMode) {
        for (EditorObject* object : selection) {
            object->Deselect();
            grid.Remove(*object);
            object->Clear();
        }
    }
    History().Record(copyMode ? "Copy" : "Move");
    selection.clear();
    grid.AddCarried(carried);
    carried.clear();
    Model::Instance()->GetConfig().ClearPickTargets();
    return false;
}

// A box lives from press to release: boxStarted fixes its first corner once, and boxDone stops a
// finished box from being resized or selecting again until a new press inside the game view.
void Editor::UpdateSelectionBox() {
    placingIndex = 0;
    const bool gate = input_.IsEdgeGateOpen();
    const bool leftHeld = input_.IsKeyHeld(VirtualKey::LeftMouse);
    const bool leftReleased = gate && input_.IsKeyReleased(VirtualKey::LeftMouse);
    const bool leftPressed = gate && input_.IsKeyTriggered(VirtualKey::LeftMouse) && leftHeld;
    ConfigData& config = Model::Instance()->GetConfig();
    if (leftHeld && !guiHovered && !PickerSet() && InsideGameView(input_.GetCursorPosition())) {
        if (leftPressed) {
            boxDone = false;
        }
        if (!boxStarted) {
            selectionBox.Show();
            boxStarted = true;
            boxStart = cursorWorld;
        }
        if (!boxDone) {
            // The box is centred between its corners and scaled in tiles. From (2, 1) to (6, 3)
            // the centre is (4, 2) and the scale is (-4 / kTileWidth, -2 / kTileHeight): the sign
            // follows the drag direction.
            selectionBox.SetPosition((boxStart + cursorWorld) / 2.0f);
            selectionBox.SetScale((boxStart.x - cursorWorld.x) / kTileWidth, (boxStart.y - cursorWorld.y) / kTileHeight);
        }
        return;
    }
    if (leftReleased && !guiHovered && !PickerSet()) {
        if (!boxDone) {
            for (EditorObject* object : selection) {
                object->ClearGridboxes();
                object->ExitComponents();
            }
            selection.clear();
            SelectInBox();
            History().droppedFile.clear();
        }
        selectionBox.Hide();
        boxStarted = false;
        boxDone = true;
        return;
    }
    // An armed pick skips both branches above, so the selection stays as it is while the object
    // under the cursor is outlined. Releasing the button disarms the pick.
    if (config.entityIdPickTarget != nullptr && !guiHovered) {
        EditorObject* object = grid.FindAt(cursorWorld);
        if (object != nullptr) {
            object->ExitComponents();
            object->DrawFootprint();
        }
        if (leftReleased) {
            // A pick released over an empty cell writes nothing.
            if (object != nullptr) {
                *config.entityIdPickTarget = static_cast<int>(object->GetId());
            }
            config.entityIdPickTarget = nullptr;
        }
    }
}

// Turns the two corners into cell indexes; a negative index for either one selects nothing.
// Corners in the same cell act as a plain click on that cell.
void Editor::SelectInBox() {
    const int first = grid.NearestIndex(boxStart);
    const int last = grid.NearestIndex(cursorWorld);
    if (first < 0 || last < 0) {
        return;
    }
    if (first == last) {
        if (EditorObject* object = grid.GetObjectAt(first)) {
            selection.push_back(object);
            object->RestartEffects();
        }
        return;
    }
    // Every column between the corners, all of each column: an object is in when its body's height
    // meets the box's rows.
    const int rows = grid.Rows();
    const float bottom = std::min(boxStart.y, cursorWorld.y);
    const float top = std::max(boxStart.y, cursorWorld.y);
    // Indexes run column by column, so dividing by the row count gives the column. With 10 rows,
    // indexes 23 and 47 cover columns 2 to 4, that is cells 20 to 49.
    for (int column = std::min(first, last) / rows; column <= std::max(first, last) / rows; ++column) {
        for (int row = 0; row < rows; ++row) {
            EditorObject* object = grid.GetObjectAt(column * rows + row);
            if (object == nullptr) {
                continue;
            }
            float height = kTileHeight;
            if (const auto* body = static_cast<const RigidBodyC*>(FindComponentByType(RigidBodyC::kType, object->GetComponents()))) {
                height = std::max(height, body->GetHitboxSize().y);
            }
            const Vector2D p = object->GetCellPosition();
            // Touching counts as overlap. A body of height 4 at y = 5 spans 3 to 7 and is taken by
            // a box from 6 to 9.
            if (p.y + height / 2.0f >= bottom && p.y - height / 2.0f <= top) {
                // Several cells can yield the same object, which must enter the selection once.
                if (std::find(selection.begin(), selection.end(), object) == selection.end()) {
                    object->RestartEffects();
                    selection.push_back(object);
                }
            } else {
                object->ClearGridboxes();
            }
        }
    }
}

// Fills carried with owned copies placed relative to the selection's centre. Objects at x = 2 and
// x = 6 have their centre at 4 and get offsets -2 and 2, so the group keeps its shape around the
// cursor. The selection is kept, because a move still needs the originals.
void Editor::CopySelection() {
    if (selection.empty()) {
        return;
    }
    carried.clear();
    Vector2D centre;
    for (EditorObject* object : selection) {
        centre += object->GetCellPosition();
    }
    centre = centre / static_cast<float>(selection.size());
    for (EditorObject* object : selection) {
        const Vector2D offset = selection.size() == 1 ? Vector2D() : object->GetCellPosition() - centre;
        carried.push_back(CarriedObject{std::make_unique<EditorObject>(*object), offset});
        object->ClearGridboxes();
    }
    copyMode = true;
}

void Editor::MoveSelection() {
    if (selection.empty()) {
        return;
    }
    CopySelection();
    // Must follow CopySelection, which sets copyMode to true; the flag decides at the drop whether
    // the originals are removed.
    copyMode = false;
    for (EditorObject* object : selection) {
        object->Select();
    }
}

int Editor::DeleteSelection() {
    // Counted first, because DeleteObjects empties the selection it is given.
    const int count = static_cast<int>(selection.size());
    if (count == 0) {
        return 0;
    }
    DeleteObjects(selection);
    History().Record(count == 1 ? "Deleted an object" : "Deleted several objects");
    return count;
}

// Empties the caller's list as well, so that it holds no pointers to removed objects. Pick targets
// are cleared because they may point into a deleted object's fields.
void Editor::DeleteObjects(std::vector<EditorObject*>& objects) {
    for (EditorObject* object : objects) {
        object->Deselect();
        grid.Remove(*object);
        object->Clear();
    }
    objects.clear();
    Model::Instance()->GetConfig().ClearPickTargets();
}

void Editor::ClearSelection() {
    for (EditorObject* object : selection) {
        object->ExitComponents();
    }
    selection.clear();
    grid.UnmarkAll();
}
