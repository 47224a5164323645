/*
 * Divides the level into tiles and decides which object owns each one. World points become tile
 * numbers through TileOf, then the cell indices that marking, placing, saving and loading share.
 * Placing takes two steps: MarkFootprint or MarkCarried fills marked_ and blocked_, then
 * PlacePrefab or AddCarried acts on that result. An object's components live in its main cell, and
 * the other cells it covers refer to it as their owner. Main cell indices stay sorted in
 * occupied_, because lookups there are binary searches. There are no cells until SetGridSize first
 * succeeds.
 */
#include "editor/ObjectDirectory.h"

#include <imgui.h>
#include <tinyxml2.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "core/LevelGrid.h"
#include "core/Model.h"
#include "core/WarningBox.h"
#include "editor/CarriedObject.h"
#include "editor/ComponentSiblings.h"
#include "editor/EditorObject.h"
#include "editor/PrefabEntry.h"
#include "physics/RigidBodyC.h"
#include "render/Graphics.h"
#include "world/Component.h"
#include "world/ComponentLists.h"
#include "world/Factories.h"
#include "world/GridboxNumber.h"

namespace {

constexpr float kHalfTileWidth = kTileWidth * 0.5f;
constexpr float kHalfTileHeight = kTileHeight * 0.5f;
constexpr int kObjectListRows = 18;

Logger& Log() { return Model::Instance()->GetLogger(); }

// Whole cells a size in cells spans: at least 1, at most the largest grid side.
int CellSpan(float cells) {
    // Written as a negation so that NaN ends here too and counts as one cell.
    if (!(cells > 1.0f)) {
        return 1;
    }
    // The limit is tested before the cast, since converting a float too large for int is
    // undefined. A size of 2.3 cells gives 3.
    return cells >= static_cast<float>(ObjectDirectory::kMaxSide) ? ObjectDirectory::kMaxSide
                                                                 : static_cast<int>(std::ceil(cells));
}

// Column and row of the tile holding a world point; false for points too far away to number.
bool TileOf(Vector2D point, int& column, int& row) {
    // The grid is centred on the world origin: adding half its width makes x count from the left
    // edge, and taking off half a tile lets round pick the nearest tile centre. With 4 columns and
    // x a quarter tile right of the origin, 2 + 0.25 - 0.5 = 1.75 gives column 2.
    const LevelGridSize& grid = CurrentLevelGrid();
    const float c = std::round((grid.columns * kTileWidth * 0.5f + point.x - kHalfTileWidth) / kTileWidth);
    const float r = std::round((grid.rows * kTileHeight * 0.5f + point.y - kHalfTileHeight) / kTileHeight);
    constexpr float kFar = 1.0e6f;
    // The negated tests also turn NaN away, and the limit keeps both casts within int. The result
    // may still be negative or past the last tile, so callers check it or clamp it.
    if (!(std::fabs(c) < kFar) || !(std::fabs(r) < kFar)) {
        return false;
    }
    column = static_cast<int>(c);
    row = static_cast<int>(r);
    return true;
}

const RigidBodyC* FirstBody(const EditorObject& object) {
    return static_cast<const RigidBodyC*>(FindComponentByType(RigidBodyC::kType, object.GetComponents()));
}

} // namespace

ObjectDirectory::ObjectDirectory() : overlay_(1.0f, 1.0f, "Sprites/Editor/gridcell.png") {
    const LevelGridSize& grid = CurrentLevelGrid();
    overlay_.drawOrder = 3;
    overlay_.tint.w = 0.5f;
    overlay_.SetScale(grid.columns, grid.rows);
    overlay_.SetUVScale(grid.columns, grid.rows);
    // Without a current Graphics the overlay is not registered for drawing; the grid itself does
    // not depend on it.
    if (Graphics* graphics = Graphics::Current()) {
        graphics->AddToViewFront(&overlay_);
    }
}

ObjectDirectory::~ObjectDirectory() = default;

// NaN fails the first comparison and 2.5 fails the floor test. Two sides that each pass can still
// be refused for their product.
bool ObjectDirectory::IsValidGridSize(float columns, float rows) {
    const auto whole = [](float value) {
        return value >= 1.0f && value <= static_cast<float>(kMaxSide) && std::floor(value) == value;
    };
    return whole(columns) && whole(rows) && columns * rows <= static_cast<float>(kMaxCells);
}

bool ObjectDirectory::SetGridSize(float columns, float rows) {
    if (!IsValidGridSize(columns, rows)) {
        Log().Log(true, 1, "Grid size refused: ", columns, " x ", rows, " (whole numbers from 1 to ", kMaxSide,
                  ", at most ", kMaxCells, " cells)");
        return false;
    }
    // The level grid must change together with columns_ and rows_: TileOf reads the first, the
    // index arithmetic reads the other two.
    CurrentLevelGrid().columns = columns;
    CurrentLevelGrid().rows = rows;
    columns_ = static_cast<int>(columns);
    rows_ = static_cast<int>(rows);
    // marked_ and target_ hold plain pointers into cells_, so they are emptied before the cells
    // are destroyed.
    marked_.clear();
    target_ = nullptr;
    occupied_.clear();
    listIndex_ = 0;
    cells_.clear();
    // One cell picture per tile.
    overlay_.SetScale(columns, rows);
    overlay_.SetUVScale(columns, rows);
    const int count = columns_ * rows_;
    cells_.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        cells_.push_back(std::make_unique<EditorObject>(this));
        cells_.back()->SetPosition(GridIndexToWorld(i));
    }
    return true;
}

// Empties the cells in place instead of rebuilding them, so the grid size stays and pointers to
// cells remain valid.
void ObjectDirectory::Clear() {
    for (const std::unique_ptr<EditorObject>& cell : cells_) {
        cell->Clear();
        cell->RemoveGridbox();
    }
    marked_.clear();
    target_ = nullptr;
    occupied_.clear();
    listIndex_ = 0;
}

// The plain pointers go first, because the receiver now decides how long the cells live. columns_
// and rows_ keep their values, so CellCount is what tells that no cells are left.
std::vector<std::unique_ptr<EditorObject>> ObjectDirectory::TakeCells() {
    marked_.clear();
    target_ = nullptr;
    occupied_.clear();
    listIndex_ = 0;
    return std::move(cells_);
}

// Having components is what makes a cell a main cell, so cells that are merely covered stay off
// the list. Walking the indices upwards leaves it sorted without a separate sort.
void ObjectDirectory::RebuildOccupied() {
    occupied_.clear();
    for (int i = 0; i < CellCount(); ++i) {
        if (Cell(i).HasComponents()) {
            occupied_.push_back(static_cast<unsigned>(i));
        }
    }
}

bool ObjectDirectory::IsInside(int column, int row) const {
    return column >= 0 && column < columns_ && row >= 0 && row < rows_;
}

// Clamps column and row separately, so a point beyond a corner gives the corner cell. In a grid of
// 10 columns and 5 rows, tile (12, -1) becomes (9, 0), index 45.
int ObjectDirectory::NearestIndex(Vector2D point) const {
    int column = 0;
    int row = 0;
    if (CellCount() == 0 || !TileOf(point, column, row)) {
        return -1;
    }
    return std::clamp(column, 0, columns_ - 1) * rows_ + std::clamp(row, 0, rows_ - 1);
}

int ObjectDirectory::IndexAt(Vector2D point) const {
    int column = 0;
    int row = 0;
    if (!TileOf(point, column, row) || !IsInside(column, row)) {
        return -1;
    }
    // Cells are numbered up each column in turn: with 5 rows, column 2 and row 3 give 13.
    return column * rows_ + row;
}

// Leaves blocked_ and target_ alone; blocked_ has its own reset in ClearBlocked.
void ObjectDirectory::UnmarkAll() {
    for (EditorObject* cell : marked_) {
        cell->RemoveGridbox();
    }
    marked_.clear();
}

void ObjectDirectory::MarkCell(int index) {
    if (index < 0 || index >= CellCount()) {
        return;
    }
    EditorObject& cell = Cell(index);
    marked_.push_back(&cell);
    // The flag is only raised here, so a single taken cell blocks the whole marking whatever is
    // marked after it. A selected cell does not count as taken, which lets an object be dropped
    // over its own old place.
    if (cell.GetOwner() != nullptr && !cell.IsSelected()) {
        blocked_ = true;
    }
}

// Has to run after the last MarkCell, since each colour depends on the final blocked_. All cells
// are green when nothing is in the way; otherwise the taken ones are red and the rest pink.
void ObjectDirectory::ColourMarked() {
    for (EditorObject* cell : marked_) {
        if (!blocked_) {
            cell->ShowGridbox(0.0f, 1.0f, 0.0f);
        } else if (cell->GetOwner() != nullptr && !cell->IsSelected()) {
            cell->ShowGridbox(1.0f, 0.0f, 0.0f);
        } else {
            cell->ShowGridbox(1.0f, 0.5f, 0.5f);
        }
    }
}

void ObjectDirectory::MarkFootprint(Vector2D point, Vector2D sizeInCells) {
    const int main = IndexAt(point);
    // Outside the grid only the target is dropped, which is enough to make PlacePrefab refuse.
    if (main < 0) {
        target_ = nullptr;
        return;
    }
    blocked_ = false;
    target_ = &Cell(main);
    const int width = CellSpan(sizeInCells.x);
    const int height = CellSpan(sizeInCells.y);
    const int row = main % rows_;
    const int column = main / rows_;
    if (width > 1 || height > 1) {
        // The offsets run evenly to both sides of the main cell: width 3 and height 1 give columns
        // -1 to 1 and row 0 only.
        for (int i = -(width / 2); i <= width / 2; ++i) {
            for (int j = -(height / 2); j <= height / 2; ++j) {
                // Column and row are tested rather than the index, because one step above the top
                // row is a valid index that belongs to the next column.
                if (IsInside(column + i, row + j)) {
                    MarkCell(main + i * rows_ + j);
                }
            }
        }
    } else {
        MarkCell(main);
    }
    ColourMarked();
}

// Marks the cells of one carried object around its centre. blocked_ is not reset here, so several
// carried objects can be marked in turn and one conflict among them blocks the drop.
void ObjectDirectory::MarkCarried(Vector2D point, Vector2D sizeInCells) {
    const int width = CellSpan(sizeInCells.x);
    const int height = CellSpan(sizeInCells.y);
    // An object of even width is centred on a border between tiles, so the point moves to the
    // middle of the tile on its left. A centre between columns 4 and 5 with width 2 gives column
    // 4, and the loop below covers 4 and 5. With width 3 the loop starts one column left of the
    // centre tile.
    if (width % 2 == 0) {
        point.x -= kHalfTileWidth;
    }
    if (height % 2 == 0) {
        point.y -= kHalfTileHeight;
    }
    int column = 0;
    int row = 0;
    if (TileOf(point, column, row)) {
        // The bottom-left tile of the width x height rectangle around the point.
        column -= width / 2 - (width % 2 == 0 ? 1 : 0);
        row -= height / 2 - (height % 2 == 0 ? 1 : 0);
        for (int i = 0; i < width; ++i) {
            for (int j = 0; j < height; ++j) {
                if (IsInside(column + i, row + j)) {
                    MarkCell((column + i) * rows_ + row + j);
                }
            }
        }
    }
    ColourMarked();
}

// Keeps occupied_ sorted and free of duplicates, whatever order the indices arrive in.
void ObjectDirectory::InsertOccupied(unsigned index) {
    const auto at = std::lower_bound(occupied_.begin(), occupied_.end(), index);
    if (at == occupied_.end() || *at != index) {
        occupied_.insert(at, index);
    }
}

// Relies on a preceding MarkFootprint for target_, marked_ and blocked_, and places nothing if
// that found no cell or a taken one.
EditorObject* ObjectDirectory::PlacePrefab(const PrefabEntry& prefab) {
    if (blocked_ || target_ == nullptr) {
        return nullptr;
    }
    EditorObject& target = *target_;
    // The target becomes its own owner as well, but is left out of its footprint list here.
    for (EditorObject* cell : marked_) {
        cell->SetOwner(&target);
        if (cell != &target) {
            target.Footprint().push_back(cell);
        }
    }
    target.InitFromPrefab(prefab);
    target.InitComponents();
    InsertOccupied(target.GetId());
    return &target;
}

bool ObjectDirectory::HitboxCells(Vector2D point, Vector2D size, std::vector<int>& cells) const {
    cells.clear();
    // The box shrinks by one percent because an edge lying exactly on a tile border would round
    // into the next tile. A box two tiles wide, centred between columns 4 and 5, then reaches 0.99
    // tiles each way and covers just those two.
    const Vector2D half(size.x * 0.99f * 0.5f, size.y * 0.99f * 0.5f);
    int c0 = 0;
    int r0 = 0;
    int c1 = 0;
    int r1 = 0;
    // Testing two opposite corners is enough, since the cells between them form a rectangle. On
    // failure the list stays empty.
    if (!TileOf(point - half, c0, r0) || !TileOf(point + half, c1, r1) || !IsInside(c0, r0) || !IsInside(c1, r1)) {
        return false;
    }
    for (int column = c0; column <= c1; ++column) {
        for (int row = r0; row <= r1; ++row) {
            cells.push_back(column * rows_ + row);
        }
    }
    return true;
}

// Refuses infinite, NaN, zero and negative sizes and those larger than the whole grid. It does not
// look at position, which HitboxCells does.
bool ObjectDirectory::IsUsableHitbox(Vector2D size) const {
    return std::isfinite(size.x) && std::isfinite(size.y) && size.x > 0.0f && size.y > 0.0f &&
           size.x / kTileWidth <= static_cast<float>(columns_) && size.y / kTileHeight <= static_cast<float>(rows_);
}

bool ObjectDirectory::ReserveCells(Vector2D point, Vector2D size, EditorObject& object) {
    std::vector<int> cells;
    if (!HitboxCells(point, size, cells)) {
        ShowWarningBox("Hitbox going outside of grid in grid index " + std::to_string(object.GetId()) + "!");
        return false;
    }
    // All cells are checked before one is changed, so a refusal leaves owners and footprint as
    // they were. Cells the object already owns are no obstacle, which lets a hitbox grow or shift
    // over its own place.
    for (int index : cells) {
        const EditorObject* owner = Cell(index).GetOwner();
        if (owner != nullptr && owner != &object) {
            Log().Log(true, 2, "Grid is blocked by another object in grid index ", object.GetId(), "!");
            return false;
        }
    }
    // The old cells are released before the new ones are claimed; in the other order, cells found
    // in both sets would end up without an owner.
    for (EditorObject* cell : object.Footprint()) {
        cell->SetOwner(nullptr);
        cell->RemoveGridbox();
    }
    object.Footprint().clear();
    for (int index : cells) {
        Cell(index).SetOwner(&object);
        object.Footprint().push_back(&Cell(index));
    }
    return true;
}

bool ObjectDirectory::DropCells(const CarriedObject& record, int& mainCell, std::vector<int>& cells) const {
    const EditorObject& copy = *record.copy;
    const RigidBodyC* body = FirstBody(copy);
    const int width = body != nullptr ? CellSpan(body->Hitbox_Size.x) : 1;
    const int height = body != nullptr ? CellSpan(body->Hitbox_Size.y) : 1;
    Vector2D point = copy.GetPosition();
    // An even-sized copy is centred on a tile border, so its main cell is taken half a tile to the
    // right and up. A copy of width 2 centred between columns 4 and 5 gets column 5.
    if (width % 2 == 0) {
        point.x += kHalfTileWidth;
    }
    if (height % 2 == 0) {
        point.y += kHalfTileHeight;
    }
    mainCell = IndexAt(point);
    if (mainCell < 0) {
        return false;
    }
    if (body == nullptr) {
        cells.assign(1, mainCell);
        return true;
    }
    // A carried copy's body was never set up: its size comes from its cells.
    const Vector2D size = GridToWorldSize(body->Hitbox_Size.x, body->Hitbox_Size.y);
    if (!IsUsableHitbox(size)) {
        return false;
    }
    // Undoes the half-tile shift for the hitbox: from column 5 the centre goes back to the border,
    // and the box covers columns 4 and 5 again.
    Vector2D centre = GridIndexToWorld(mainCell);
    if (static_cast<int>(std::ceil(size.x / kTileWidth)) % 2 == 0) {
        centre.x -= kHalfTileWidth;
    }
    if (static_cast<int>(std::ceil(size.y / kTileHeight)) % 2 == 0) {
        centre.y -= kHalfTileHeight;
    }
    return HitboxCells(centre, size, cells);
}

// Changes nothing, so it can be asked before AddCarried, which does not itself compare the carried
// objects with each other.
bool ObjectDirectory::CanDrop(const std::vector<CarriedObject>& carried) const {
    std::set<int> claimed;
    for (const CarriedObject& record : carried) {
        int mainCell = -1;
        std::vector<int> cells;
        if (!DropCells(record, mainCell, cells)) {
            return false;
        }
        // The hitbox cells need not include the main cell, so it is added and may then be listed
        // twice.
        cells.push_back(mainCell);
        for (int index : cells) {
            const EditorObject* owner = cells_[static_cast<std::size_t>(index)]->GetOwner();
            if (owner != nullptr && !owner->IsSelected()) {
                return false;
            }
        }
        // The set removes such repeats first; otherwise an object would seem to collide with
        // itself in claimed.
        for (int index : std::set<int>(cells.begin(), cells.end())) {
            if (!claimed.insert(index).second) {
                return false;
            }
        }
    }
    return true;
}

// Moves each copy into its main cell, so the records' copies are used up afterwards. A record that
// finds no cells is skipped and the others still go in.
EditorObject* ObjectDirectory::AddCarried(std::vector<CarriedObject>& carried) {
    if (blocked_) {
        return nullptr;
    }
    for (CarriedObject& record : carried) {
        UnmarkAll();
        int mainCell = -1;
        std::vector<int> cells;
        if (!DropCells(record, mainCell, cells)) {
            continue;
        }
        blocked_ = false;
        EditorObject& target = Cell(mainCell);
        target_ = &target;
        target = std::move(*record.copy);
        InsertOccupied(static_cast<unsigned>(mainCell));
        // The moved copy brings its carried position, gridboxes and selection along, so these are
        // set anew for the cell before the components start.
        target.SetPosition(GridIndexToWorld(mainCell));
        target.ClearGridboxes();
        target.Deselect();
        target.SyncSprite();
        target.SetOwner(&target);
        target.InitComponents();
    }
    return target_;
}

// Only takes the index off the list; components and owners of the cells are not touched. The list
// choice is reset because the rows after the removed one move up.
void ObjectDirectory::Remove(EditorObject& object) {
    const unsigned index = object.GetId();
    const auto at = std::lower_bound(occupied_.begin(), occupied_.end(), index);
    if (at == occupied_.end() || *at != index) {
        Log().Log(true, 1, "Could not find object to remove from Object Directory!");
        return;
    }
    occupied_.erase(at);
    listIndex_ = 0;
}

EditorObject* ObjectDirectory::GetObjectAt(int index) {
    if (index < 0 || index >= CellCount() || Cell(index).GetOwner() == nullptr) {
        listIndex_ = 0;
        return nullptr;
    }
    EditorObject* owner = Cell(index).GetOwner();
    const auto at = std::lower_bound(occupied_.begin(), occupied_.end(), owner->GetId());
    // Row 0 of the list is "Nothing Selected", hence the 1. With occupied cells 2, 7 and 9, the
    // owner in cell 7 gets row 2. Setting both fields alike keeps DrawObjectList from taking this
    // for a new choice by the user.
    listIndex_ = previousListIndex_ = 1 + static_cast<int>(at - occupied_.begin());
    return owner;
}

EditorObject* ObjectDirectory::FindAt(Vector2D point) { return GetObjectAt(IndexAt(point)); }

EditorObject* ObjectDirectory::DrawObjectList() {
    EditorObject* chosen = nullptr;
    // ListBox below changes listIndex_ on a click, so a choice is noticed on the next call, when
    // it differs from previousListIndex_. The size test guards against a row that has since gone.
    if (listIndex_ != 0 && listIndex_ != previousListIndex_ && listIndex_ <= static_cast<int>(occupied_.size())) {
        chosen = GetObjectAt(static_cast<int>(occupied_[static_cast<std::size_t>(listIndex_ - 1)]));
    }
    std::vector<std::string> names{"Nothing Selected"};
    for (unsigned index : occupied_) {
        const std::string name = Cell(static_cast<int>(index)).GetName();
        names.push_back(name.empty() ? "Unnamed Object" : name);
    }
    // The pointers are collected only once names is complete, since a growing vector can move its
    // strings and leave earlier pointers dangling.
    std::vector<const char*> items;
    for (const std::string& name : names) {
        items.push_back(name.c_str());
    }
    ImGui::ListBox("Objects", &listIndex_, items.data(), static_cast<int>(items.size()), kObjectListRows);
    return chosen;
}

void ObjectDirectory::WriteObjects(tinyxml2::XMLDocument& document, tinyxml2::XMLElement* parent) const {
    for (int i = 0; i < CellCount(); ++i) {
        WriteObject(document, parent, i);
    }
}

void ObjectDirectory::WriteObject(tinyxml2::XMLDocument& document, tinyxml2::XMLElement* parent, int index) const {
    const EditorObject& cell = *cells_[static_cast<std::size_t>(index)];
    // Empty and merely covered cells write nothing; which cells an object covers is not saved.
    if (!cell.HasComponents()) {
        return;
    }
    tinyxml2::XMLElement* gridbox = document.NewElement("Gridbox");
    gridbox->SetAttribute("Number", static_cast<unsigned>(index));
    const std::string name = cell.GetName();
    if (!name.empty()) {
        gridbox->SetAttribute("PrefabName", name.c_str());
    }
    for (const std::unique_ptr<Component>& component : cell.GetComponents()) {
        tinyxml2::XMLElement* element = document.NewElement(std::string(ComponentName(component->GetType())).c_str());
        component->Save(document, element);
        gridbox->InsertEndChild(element);
    }
    parent->InsertEndChild(gridbox);
}

void ObjectDirectory::ReadObjects(const tinyxml2::XMLElement* first) {
    for (const tinyxml2::XMLElement* element = first; element != nullptr; element = element->NextSiblingElement()) {
        const std::optional<int> number = ReadGridboxNumber(*element, CellCount());
        if (!number) {
            continue;
        }
        const int index = *number;
        EditorObject& cell = Cell(index);
        // An object read earlier may already cover this cell, so the first one in the file keeps
        // it.
        if (cell.GetOwner() != nullptr) {
            Log().Log(true, 1, "Object ", index, " skipped: its cell is already taken by object ",
                      cell.GetOwner()->GetId(), "!");
            continue;
        }
        cell.Clear();
        if (const char* prefabName = element->Attribute("PrefabName")) {
            cell.SetName(prefabName);
        }
        std::vector<std::unique_ptr<Component>> components;
        for (const tinyxml2::XMLElement* child = element->FirstChildElement(); child != nullptr;
             child = child->NextSiblingElement()) {
            // A name that gives no component is passed over, and the object's other components
            // still load.
            if (std::unique_ptr<Component> component = CreateComponentNamed(child->Name())) {
                component->Load(child);
                components.push_back(std::move(component));
            }
        }
        cell.SetComponents(std::move(components));
        // Initialised only after the full set is in the cell, not one by one while reading.
        cell.InitComponents();
        InsertOccupied(static_cast<unsigned>(index));
    }
}
