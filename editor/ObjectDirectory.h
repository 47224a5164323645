#pragma once

#include <memory>
#include <vector>

#include "core/LevelGrid.h"
#include "core/Vector2D.h"
#include "render/Mesh.h"

namespace tinyxml2 {
class XMLDocument;
class XMLElement;
} // namespace tinyxml2

class EditorObject;
class PrefabEntry;
struct CarriedObject;

// The editor's placement grid: one cell per level tile (index = column x rows + row), the sorted list of
// occupied main cells, the cells marked under the cursor and whether a marked cell is taken.
class ObjectDirectory {
public:
    // Largest grid side and cell count the editor builds.
    static constexpr int kMaxSide = kMaxGridSide;
    static constexpr int kMaxCells = 250000;

    ObjectDirectory();
    ~ObjectDirectory();
    ObjectDirectory(const ObjectDirectory&) = delete;
    ObjectDirectory& operator=(const ObjectDirectory&) = delete;

    // Whole numbers from 1 to kMaxSide whose product is at most kMaxCells.
    static bool IsValidGridSize(float columns, float rows);
    // Rebuilds the cells empty (and sets the level grid size); false, with nothing changed, for an invalid size.
    bool SetGridSize(float columns, float rows);
    void Clear();
    void UnmarkAll();
    void MarkCell(int index);
    void ColourMarked();
    void MarkFootprint(Vector2D point, Vector2D sizeInCells);
    void MarkCarried(Vector2D point, Vector2D sizeInCells);
    bool IsBlocked() const { return blocked_; }
    void ClearBlocked() { blocked_ = false; }

    EditorObject* PlacePrefab(const PrefabEntry& prefab);
    // True when every carried object finds its cells inside the grid, free or its own (moved objects'
    // cells count as free), without two of them sharing a cell.
    bool CanDrop(const std::vector<CarriedObject>& carried) const;
    // Puts the carried objects into their cells; the last one filled, or null.
    EditorObject* AddCarried(std::vector<CarriedObject>& carried);
    // Claims the cells under a hitbox (world units) centred at point for object; false when one is outside
    // the grid or taken by another object, with the old footprint kept.
    bool ReserveCells(Vector2D point, Vector2D size, EditorObject& object);
    bool IsUsableHitbox(Vector2D size) const;
    void Remove(EditorObject& object);

    // The owner of the cell, or null (also for indices outside the grid).
    EditorObject* GetObjectAt(int index);
    EditorObject* FindAt(Vector2D point);
    // The cell index of a world point, or -1 outside the grid.
    int IndexAt(Vector2D point) const;
    // The cell of the grid nearest to a world point (-1 only without cells).
    int NearestIndex(Vector2D point) const;
    // The "Object_Hierarchy" list; a newly chosen object or null.
    EditorObject* DrawObjectList();

    void WriteObjects(tinyxml2::XMLDocument& document, tinyxml2::XMLElement* parent) const;
    // The "Gridbox" element of the object in one cell.
    void WriteObject(tinyxml2::XMLDocument& document, tinyxml2::XMLElement* parent, int index) const;
    void ReadObjects(const tinyxml2::XMLElement* first);

    int Columns() const { return columns_; }
    int Rows() const { return rows_; }
    int CellCount() const { return static_cast<int>(cells_.size()); }
    EditorObject& Cell(int index) { return *cells_[static_cast<std::size_t>(index)]; }
    const std::vector<unsigned>& Occupied() const { return occupied_; }
    const std::vector<EditorObject*>& Marked() const { return marked_; }
    // Hands the cells over (for a resize) and leaves the grid without cells.
    std::vector<std::unique_ptr<EditorObject>> TakeCells();
    // The occupied list made anew from the cells.
    void RebuildOccupied();

private:
    void InsertOccupied(unsigned index);
    // The cells a hitbox of size centred at point covers, walked column by column; false when one is
    // outside the grid.
    bool HitboxCells(Vector2D point, Vector2D size, std::vector<int>& cells) const;
    // The cells a carried object would claim when dropped at its sprite's place.
    bool DropCells(const CarriedObject& record, int& mainCell, std::vector<int>& cells) const;
    bool IsInside(int column, int row) const;

    Mesh overlay_;
    std::vector<std::unique_ptr<EditorObject>> cells_;
    std::vector<EditorObject*> marked_;
    std::vector<unsigned> occupied_;
    EditorObject* target_ = nullptr;
    bool blocked_ = false;
    int listIndex_ = 0;
    int previousListIndex_ = 0;
    int columns_ = 0;
    int rows_ = 0;
};
