#pragma once

#include <memory>
#include <string>
#include <vector>

#include "audio/Audio.h"
#include "core/Vector2D.h"
#include "core/Vector4.h"
#include "editor/CarriedObject.h"
#include "editor/EditorLayers.h"
#include "editor/EditorWindows.h"
#include "editor/ObjectDirectory.h"
#include "editor/PrefabEntry.h"
#include "render/Camera.h"
#include "render/Mesh.h"
#include "world/Serializable.h"

namespace tinyxml2 {
class XMLDocument;
} // namespace tinyxml2

class GameSettings;
class GameStateManager;
class Input;

// The level editor: the placement grid of placed objects, the prefab entries, the two decoration layers,
// the selection and the carried objects, the editor camera and audio, and the window groups. Its saved
// fields are the windows' open flags, kept in the editor settings file.
class Editor : public Serializable {
public:
    static constexpr int kBackgroundLayer = 0;
    static constexpr int kEntitiesLayer = 1;
    static constexpr int kForegroundLayer = 2;
    static constexpr const char* kSettingsFile = "SaveFile/EditorConfig.xml";
    static constexpr const char* kPlayTestFile = "SaveFile/Temp.xml";

    Editor();
    // Saves the palettes and the editor settings file.
    ~Editor() override;
    Editor(const Editor&) = delete;
    Editor& operator=(const Editor&) = delete;

    // A window's open flag, saved under the window's name.
    void RegisterWindowFlag(const std::string& name, bool* open);

    void Update();
    void DrawMenuBar(GameStateManager& manager);
    // Applies the requested layer; rebuilds the window groups when it changes.
    void SetLayer();

    void ScanPrefabs();
    void LoadConfig();
    void LoadStartLevel();

    // False (and nothing changed) when the file is not a level.
    bool LoadLevel(const std::string& path);
    // False when the file could not be written.
    bool SaveLevel(const std::string& path);
    bool SavePrefab(EditorObject& object);
    void WriteLevel(tinyxml2::XMLDocument& document);
    bool ReadLevel(const tinyxml2::XMLDocument& document);

    // Placement, selection and carrying in the Entities layer.
    void UpdateEntities();
    bool UpdateCarried();
    void UpdateSelectionBox();
    void SelectInBox();
    void CopySelection();
    void MoveSelection();
    int DeleteSelection();
    void DeleteObjects(std::vector<EditorObject*>& objects);
    void ClearSelection();
    // Carried objects destroyed, selection emptied (before the grid's cells are rebuilt or reloaded).
    void DropGridReferences();

    void ExitEditor(GameStateManager& manager);
    void RestoreCamera();
    // The "Game_Settings" window's level path.
    void SetLevelPath(const std::string& path);
    // As Input's released test, but false while a GUI item is active.
    bool IsShortcutReleased(int key) const;
    bool IsCtrlShortcutReleased(int key) const;

    // The cells selected at some time since the last call: the field editors change their objects without
    // telling them, so these count as changed.
    std::vector<unsigned> TakeEditedCells();

    Vector4 GetBackgroundColour() const { return backgroundColour; }
    GameSettings* GetGameSettings() const { return gameSettings_; }
    EditorWindows& GetWindows() { return windows_; }

    Vector4 backgroundColour{0.0f, 0.0f, 0.0f, 1.0f};
    std::vector<PrefabEntry> prefabs;
    std::vector<EditorObject*> selection;
    std::vector<CarriedObject> carried;
    Mesh selectionBox;
    Camera camera;
    bool guiActive = false;
    bool guiHovered = false;
    bool boxStarted = false;
    bool dragging = false;
    bool copyMode = false;
    bool showAbout = false;
    bool showStyleEditor = false;
    bool showUserGuide = false;
    ObjectDirectory grid;
    Vector2D dragAnchor;
    Vector2D boxStart;
    Vector2D cursorWorld;
    // The prefab entry chosen in the list or by digit key, and the one whose preview is shown; 0, the
    // "None" entry, means nothing is being placed. Indices, since the entry list can grow.
    int chosenIndex = 0;
    int placingIndex = 0;
    Audio audio;
    int currentLayer = 999;
    int requestedLayer = 1;
    bool boxDone = true;
    EditorLayers layers;

private:
    void UpdateCursorAndZoom();
    void PanCamera(int button);
    void UpdatePositionPick();
    void DrawHelpWindows();
    void BuildGroups(int layer);
    // Left button held over the world, no pick armed.
    bool IsWorldClick() const;
    // The prefab entry being placed, or null.
    PrefabEntry* PlacingEntry();

    void NoteSelectedCells();

    Input& input_;
    Vector2D normalisedCursor_;
    std::vector<unsigned> editedCells_;
    EditorWindows windows_;
    GameSettings* gameSettings_ = nullptr;
};
