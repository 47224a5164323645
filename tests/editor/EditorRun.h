#pragma once

#include <tinyxml2.h>

#include <string>
#include <vector>

#include "support/GameRun.h"

// The level editor run as a designer would: a scratch game folder whose configuration starts the editor
// on a fixture level with a prefab folder of its own, and a script whose steps start once the textures
// of the start have loaded (keys are not polled while one loads).
class EditorRun {
public:
    // Frame at which scripted steps start.
    static constexpr int kReady = 20;
    static constexpr const char* kLevel = "SaveFile/Fixture.xml";
    static constexpr const char* kPrefabFolder = "SaveFile/TestPrefabs";
    // The windows of the Entities layer, in the order the editor creates them.
    static const std::vector<std::string> kEntityWindows;

    // A level file of a columns x rows grid holding the given Gridbox elements.
    static std::string Level(int columns, int rows, const std::string& gridboxes = "");
    // A Gridbox of a prefab's Mesh (and, with a size, a static Rigidbody of that many cells).
    static std::string Gridbox(int number, const std::string& prefab, float width = 0.0f, float height = 0.0f);
    // A prefab file: a Mesh and, with a size, a static Rigidbody of that many cells.
    static std::string Prefab(const std::string& name, float width = 0.0f, float height = 0.0f);

    EditorRun();
    // The editor started on a level of the game copy (a shipped one, say) with the shipped prefabs.
    explicit EditorRun(const std::string& level);
    GameRun& Game() { return run_; }
    void WriteLevel(const std::string& xml) const { run_.WriteFile(kLevel, xml); }
    void WritePrefab(const std::string& name, float width = 0.0f, float height = 0.0f) const;
    // The windows whose open flags are listed are opened, the others closed (all are open at first).
    void OpenOnly(const std::vector<std::string>& windows) const;

    // Runs the editor; steps are "<frame> <command>" lines with frames counted from kReady, and the
    // run quits after the last step.
    GameRun::Result Run(const std::vector<std::string>& steps, const std::vector<std::string>& arguments = {"--editor"});
    // The log messages holding "ERROR" or a warning box.
    std::vector<std::string> Complaints() const;

    // The parsed file (an empty document when it is missing).
    bool Parse(const std::string& relative, tinyxml2::XMLDocument& document) const;
    // The "Number" of every Gridbox of a level file, in order.
    std::vector<int> GridboxNumbers(const std::string& relative) const;

    // Script steps: Ctrl held around a key's tap, and a left click at a pixel, starting at frame.
    static std::vector<std::string> CtrlTap(int frame, const std::string& key);
    static std::vector<std::string> Click(int frame, int x, int y);
    template <typename... Lists>
    static std::vector<std::string> Steps(Lists... lists) {
        std::vector<std::string> steps;
        (steps.insert(steps.end(), lists.begin(), lists.end()), ...);
        return steps;
    }

    // The pixel under a cell's centre with the editor's camera at the origin and zoom 1.
    static int CellX(int index, int rows = 80, int columns = 137);
    static int CellY(int index, int rows = 80);

private:
    // Points the configuration's start level (and, when given, its prefab folder) at these.
    void StartOn(const std::string& level, const std::string& prefabFolder = "") const;

    GameRun run_;
};
