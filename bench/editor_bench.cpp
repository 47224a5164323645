// The level editor's responsiveness: the whole engine frame while the cursor moves over the grid, one
// placement with its undo snapshot, and one undo, on the shipped Level1 and on a stress level with every one
// of the 137 x 80 cells occupied. The engine runs in this process, headless (frames do not wait), in a
// scratch copy of the game folder.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "core/EngineConfiguration.h"
#include "core/Model.h"
#include "editor/Editor.h"
#include "editor/EditorObject.h"
#include "editor/HistoryWindow.h"
#include "editor/LevelEditor.h"
#include "render/Graphics.h"
#include "selftest/SelfTests.h"
#include "support/GameRun.h"

namespace {

constexpr int kMeasuredFrames = 120;
constexpr int kMaxLoadingFrames = 600;
constexpr int kColumns = 137;
constexpr int kRows = 80;

using Clock = std::chrono::steady_clock;

double Since(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double Percentile(std::vector<double> values, double fraction) {
    std::sort(values.begin(), values.end());
    return values[static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1))];
}

void WriteStressLevel(const std::string& path) {
    std::ofstream file(path);
    file << "<Root>\n<EditorLayers><ForegroundLayer/><BackgroundLayer/></EditorLayers>\n"
            "<Windows><Prefabs><vec2ds><Grid_WH x=\"137\" y=\"80\"/></vec2ds></Prefabs></Windows>\n";
    for (int cell = 0; cell < kColumns * kRows; ++cell) {
        file << "<Gridbox Number=\"" << cell << "\" PrefabName=\"Tile\"><Mesh><strings><Texture>Sprites/tiles/tile"
             << cell % 20 << ".png</Texture></strings><ints><Draw_Layer>" << 3 + cell % 4
             << "</Draw_Layer></ints><vec2ds><Size x=\"1\" y=\"1\"/></vec2ds></Mesh><Rigidbody><floats><Mass>0</Mass>"
                "</floats><vec2ds><Hitbox_Size x=\"1\" y=\"1\"/></vec2ds></Rigidbody></Gridbox>\n";
    }
    file << "</Root>\n";
}

// The cursor sweeps over the view between the window groups, one position a frame.
void WriteCursorScript(const std::string& path) {
    std::ofstream script(path);
    for (int frame = 0; frame < kMaxLoadingFrames + kMeasuredFrames + 10; ++frame) {
        script << frame << " move " << 400 + (frame * 37) % 800 << " " << 60 + (frame * 23) % 520 << "\n";
    }
}

void PointEditorAt(const std::string& configPath, const std::string& level) {
    std::ifstream in(configPath);
    std::stringstream text;
    text << in.rdbuf();
    const std::string config = std::regex_replace(text.str(), std::regex("<DefaultDirectory>[^<]*</DefaultDirectory>"),
                                                  "<DefaultDirectory>" + level + "</DefaultDirectory>");
    std::ofstream(configPath) << config;
}

// The first placed cell that the editor can empty and fill again.
int FirstObject(Editor& editor) {
    const std::vector<unsigned>& occupied = editor.grid.Occupied();
    return occupied.empty() ? -1 : static_cast<int>(occupied.front());
}

void Measure(const std::string& level) {
    Model* model = Model::Instance();
    std::ostringstream silenced;
    std::streambuf* echo = std::cout.rdbuf(silenced.rdbuf());
    model->Open();
    model->Init();
    Graphics& graphics = *model->GetGraphics();
    // Start-up: the editor state is pushed at the first frame; the textures then load one a frame.
    for (int frame = 0; frame < kMaxLoadingFrames; ++frame) {
        model->RunFrame();
        if (frame > 2 && graphics.TextureInFlight() == nullptr && graphics.LoadQueueLength() == 0) {
            break;
        }
    }
    std::vector<double> frames;
    for (int frame = 0; frame < kMeasuredFrames; ++frame) {
        const Clock::time_point start = Clock::now();
        model->RunFrame();
        frames.push_back(Since(start));
    }

    auto* state = static_cast<LevelEditor*>(model->GetGameStateManager().GetCurrentState());
    Editor& editor = *state->GetEditor();
    auto* history = editor.GetWindows().FindAs<HistoryWindow>("History");
    // One cell is emptied (and that snapshot taken), then a prefab goes into it.
    const int cell = FirstObject(editor);
    editor.selection.assign(1, &editor.grid.Cell(cell));
    editor.DeleteSelection();
    history->UpdateEditor(&editor);
    std::size_t prefab = 1;
    while (prefab + 1 < editor.prefabs.size() && editor.prefabs[prefab].GetName() != "Crate") {
        ++prefab;
    }
    PrefabEntry& entry = editor.prefabs[prefab];
    entry.Initialize();
    const Clock::time_point placeStart = Clock::now();
    editor.grid.UnmarkAll();
    editor.grid.MarkFootprint(editor.grid.Cell(cell).GetCellPosition(), Vector2D(1.0f, 1.0f));
    const bool placed = editor.grid.PlacePrefab(entry) != nullptr;
    model->GetEditorHistory().Record("Placed");
    history->UpdateEditor(&editor);
    const double place = Since(placeStart);

    const Clock::time_point undoStart = Clock::now();
    --model->GetEditorHistory().current;
    history->UpdateEditor(&editor);
    const double undo = Since(undoStart);

    std::cout.rdbuf(echo);
    std::printf("level=%s frame_median_ms=%.2f frame_p95_ms=%.2f place_ms=%.2f undo_ms=%.2f%s\n", level.c_str(),
                Percentile(frames, 0.5), Percentile(frames, 0.95), place, undo, placed ? "" : " (placement refused)");
    std::fflush(stdout);
    ShutdownEngine();
}

} // namespace

int main() {
    setenv("ALSOFT_DRIVERS", "null", 0);
    setenv("SDL_VIDEODRIVER", "x11", 0);
    setenv("KESTRUNE_HEADLESS", "1", 1);
    GameRun scratch;
    const std::string game = scratch.GameDir().string();
    if (chdir(game.c_str()) != 0) {
        std::perror("chdir");
        return 1;
    }
    WriteStressLevel("SaveFile/Stress.xml");
    WriteCursorScript("cursor.txt");
    setenv("KESTRUNE_SCRIPT", (game + "/cursor.txt").c_str(), 1);
    EngineConfiguration::Instance(true, 1, false, 0);
    for (const char* level : {"SaveFile/Level1.xml", "SaveFile/Stress.xml"}) {
        PointEditorAt("SaveFile/Config.xml", level);
        Measure(level);
    }
    EngineConfiguration::Release();
    return 0;
}
