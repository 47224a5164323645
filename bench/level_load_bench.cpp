// Level load time against TinyXML2's parse of the same file: the shipped Level0 and a stress level
// with every one of the 137 x 80 grid cells occupied by a sprite with a static body. Textures are
// queued but not decoded and sounds are not found (the scratch folder has neither: each sprite
// shows its placeholder, and the audio layer reports each missing sound on standard output).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include <tinyxml2.h>

#include "TestPaths.h"
#include "core/Model.h"
#include "render/Graphics.h"
#include "support/RenderFixture.h"
#include "world/Space.h"

namespace {

constexpr int kRuns = 5;
constexpr int kColumns = 137;
constexpr int kRows = 80;

void WriteStressLevel(const std::string& path) {
    std::ofstream file(path);
    file << "<Root>\n    <EditorLayers>\n        <ForegroundLayer/>\n        <BackgroundLayer/>\n    </EditorLayers>\n"
            "    <Windows>\n        <Prefabs>\n            <floats>\n                <Level_Zoom>1</Level_Zoom>\n"
            "            </floats>\n            <vec2ds>\n                <Grid_WH x=\"137\" y=\"80\"/>\n"
            "            </vec2ds>\n        </Prefabs>\n    </Windows>\n";
    for (int cell = 0; cell < kColumns * kRows; ++cell) {
        file << "    <Gridbox Number=\"" << cell << "\" PrefabName=\"Tile\">\n"
             << "        <Mesh>\n            <strings>\n                <Texture>Sprites/tiles/tile" << cell % 20
             << ".png</Texture>\n            </strings>\n            <ints>\n                <Draw_Layer>" << 3 + cell % 4
             << "</Draw_Layer>\n            </ints>\n            <vec2ds>\n                <Size x=\"1\" y=\"1\"/>\n"
                "            </vec2ds>\n        </Mesh>\n"
                "        <Rigidbody>\n            <floats>\n                <Mass>0</Mass>\n            </floats>\n"
                "            <vec2ds>\n                <Hitbox_Size x=\"1\" y=\"1\"/>\n            </vec2ds>\n"
                "        </Rigidbody>\n    </Gridbox>\n";
    }
    file << "</Root>\n";
}

double Milliseconds(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
    return spent.count();
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void Measure(const std::string& name, const std::string& path) {
    std::vector<double> parses;
    std::vector<double> loads;
    std::ostringstream silenced;
    std::streambuf* echo = std::cout.rdbuf(silenced.rdbuf());
    for (int run = 0; run < kRuns; ++run) {
        parses.push_back(Milliseconds([&path] {
            tinyxml2::XMLDocument document(true, tinyxml2::PRESERVE_WHITESPACE);
            document.LoadFile(path.c_str());
        }));
        auto space = std::make_unique<Space>(0);
        loads.push_back(Milliseconds([&space, &path] { space->Load(path, path); }));
        // Emptied first, as the scenes do, so that the bodies need not leave it one by one.
        Model::Instance()->GetPhysics().Clear();
        space.reset();
    }
    std::cout.rdbuf(echo);
    const double load = Median(loads);
    const double parse = Median(parses);
    std::printf("level=%s load_ms=%.2f parse_ms=%.2f ratio=%.2f\n", name.c_str(), load, parse, load / parse);
    std::fflush(stdout);
}

} // namespace

int main() {
    setenv("ALSOFT_DRIVERS", "null", 0);
    RenderScene window(320, 180);
    Graphics graphics(window.host);
    Model::Instance();
    const std::string stress = window.Folder() + "/SaveFile/Stress.xml";
    WriteStressLevel(stress);
    Measure("Level0.xml", SourceDir() + "/game/SaveFile/Level0.xml");
    Measure("Stress.xml", stress);
    return 0;
}
