// The decoration layers edited in the real editor, headless: palette entries made with awkward names,
// meshes placed, box-selected, moved and deleted in both layers, the level and the layer file saved and
// read again by a second run, which also switches a box of the collision matrix.
#include "EditorScript.h"
#include "support/GameRun.h"

#include <gtest/gtest.h>
#include <tinyxml2.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

// Screen places (1600 x 900) of the editor's widgets in the decoration layers' window groups.
constexpr int kLayerComboX = 100, kLayerComboY = 143;
constexpr int kBackgroundChoiceY = 167, kForegroundChoiceY = 202;
constexpr int kFormX = 1390, kNameY = 124, kTextureY = 147;
constexpr int kAddX = 1343, kAddY = 170;
constexpr int kPaletteX = 1290, kPaletteFirstRowY = 77, kRowHeight = 17;
constexpr int kMatrixTabX = 1409, kMatrixTabY = 476;
// The box of row 3, column 1 of the collision matrix.
constexpr int kBoxX = 1339, kBoxY = 608;

struct Point {
    int x;
    int y;
};
// Meshes placed at A, B, C and D; A and B are boxed and moved by (170, 180), C is boxed alone and deleted.
constexpr Point kA{500, 200}, kB{560, 240}, kC{800, 300}, kD{1000, 400};
constexpr Point kMoveBy{170, 180};

struct SavedMesh {
    std::string name;
    std::string texture;
    float x = 0.0f;
    float y = 0.0f;
    int depth = 0;
};

// The editor opens at zoom 1 with its camera on the origin: a screen point is this world point.
float WorldX(int x) { return x / 800.0f - 1.0f; }
float WorldY(int y) { return 1.0f - y / 450.0f; }

std::string Text(const tinyxml2::XMLElement* element) {
    return element != nullptr && element->GetText() != nullptr ? element->GetText() : "";
}

// The meshes of a layer element, which holds them as "Item0", "Item1", ... in order.
std::vector<SavedMesh> ReadLayer(const tinyxml2::XMLElement* layer) {
    std::vector<SavedMesh> meshes;
    if (layer == nullptr) {
        ADD_FAILURE() << "no layer element";
        return meshes;
    }
    for (const tinyxml2::XMLElement* item = layer->FirstChildElement(); item != nullptr;
         item = item->NextSiblingElement()) {
        EXPECT_EQ(std::string(item->Name()), "Item" + std::to_string(meshes.size()));
        SavedMesh mesh;
        mesh.name = Text(item->FirstChildElement("strings")->FirstChildElement("Name"));
        mesh.texture = Text(item->FirstChildElement("strings")->FirstChildElement("Texture"));
        const tinyxml2::XMLElement* position = item->FirstChildElement("vec2ds")->FirstChildElement("Position");
        mesh.x = position->FloatAttribute("x");
        mesh.y = position->FloatAttribute("y");
        mesh.depth = std::stoi(Text(item->FirstChildElement("ints")->FirstChildElement("Depth")));
        meshes.push_back(mesh);
    }
    return meshes;
}

std::vector<SavedMesh> Named(const std::vector<SavedMesh>& meshes, const std::string& name) {
    std::vector<SavedMesh> named;
    for (const SavedMesh& mesh : meshes) {
        if (mesh.name == name) {
            named.push_back(mesh);
        }
    }
    return named;
}

std::vector<std::string> Names(const std::vector<SavedMesh>& meshes) {
    std::vector<std::string> names;
    for (const SavedMesh& mesh : meshes) {
        names.push_back(mesh.name);
    }
    return names;
}

void ExpectAt(const SavedMesh& mesh, Point point) {
    EXPECT_NEAR(mesh.x, WorldX(point.x), 1e-4) << mesh.name;
    EXPECT_NEAR(mesh.y, WorldY(point.y), 1e-4) << mesh.name;
}

// The layer's meshes placed from one palette entry: A and B where they were moved to, D where it was put.
void ExpectEditedMeshes(const std::vector<SavedMesh>& layer, const std::string& name, const std::string& texture,
                        int depth) {
    const std::vector<SavedMesh> meshes = Named(layer, name);
    ASSERT_EQ(meshes.size(), 3u) << name;
    ExpectAt(meshes[0], {kA.x + kMoveBy.x, kA.y + kMoveBy.y});
    ExpectAt(meshes[1], {kB.x + kMoveBy.x, kB.y + kMoveBy.y});
    ExpectAt(meshes[2], kD);
    for (const SavedMesh& mesh : meshes) {
        EXPECT_EQ(mesh.texture, texture);
        EXPECT_EQ(mesh.depth, depth);
    }
}

// Two meshes boxed with the release over the second, which the release also picks alone; both deleted.
void DeletePickedWithTheBox(EditorScript& script) {
    const Point e{1100, 150}, f{1150, 180};
    script.Click(e.x, e.y).Click(f.x, f.y).Click(900, 450, "RMOUSE").Drag(e.x - 20, e.y - 20, f.x + 3, f.y + 3).Tap("DEL").Wait(4);
}

void ChooseLayer(EditorScript& script, int choiceY) { script.Click(kLayerComboX, kLayerComboY).Click(50, choiceY).Wait(4); }

// A palette entry from the form, with `entries` entries already in the palette list above it.
void AddEntry(EditorScript& script, int entries, const std::string& name, const std::string& texture) {
    const int below = kRowHeight * (entries - 1);
    if (!name.empty()) {
        script.Click(kFormX, kNameY + below).Type(name);
    }
    script.Click(kFormX, kTextureY + below).Type(texture).Click(kAddX, kAddY + below);
}

void ChooseEntry(EditorScript& script, int row) { script.Click(kPaletteX, kPaletteFirstRowY + kRowHeight * row); }

// Places four meshes, boxes two and moves them with M and a click, boxes one alone and deletes it.
void EditMeshes(EditorScript& script) {
    for (Point p : {kA, kB, kC, kD}) {
        script.Click(p.x, p.y);
    }
    const Point centre{(kA.x + kB.x) / 2, (kA.y + kB.y) / 2};
    script.Click(900, 450, "RMOUSE")
        .Drag(kA.x - 50, kA.y - 50, kB.x + 40, kB.y + 40)
        .Tap("M")
        .Move(centre.x + kMoveBy.x / 2, centre.y + kMoveBy.y / 2)
        .Click(centre.x + kMoveBy.x, centre.y + kMoveBy.y)
        .Drag(kC.x - 20, kC.y - 20, kC.x + 20, kC.y + 20)
        .Tap("DEL")
        .Wait(4);
}

class DecorationLayersRun : public ::testing::Test {
protected:
    tinyxml2::XMLDocument& Read(tinyxml2::XMLDocument& document, const std::string& file) {
        EXPECT_EQ(document.Parse(run_.ReadFile(file).c_str()), tinyxml2::XML_SUCCESS) << file;
        return document;
    }
    void Start(const std::string& script) {
        const GameRun::Result result = run_.Start({"--editor"}, script);
        ASSERT_FALSE(result.timedOut);
        ASSERT_EQ(result.exitStatus, 0) << result.errors;
    }
    GameRun run_;
};

TEST_F(DecorationLayersRun, MeshesAreEditedInBothLayersAndAwkwardPaletteNamesSurviveTwoRuns) {
    // Palettes made from nothing: the shipped layer file is not there.
    run_.RemoveFile("SaveFile/EditorLayers.xml");
    EditorScript first;
    ChooseLayer(first, kForegroundChoiceY);
    AddEntry(first, 1, "Tall tree", "Sprites/props/crate.png");
    AddEntry(first, 2, "3rd", "Sprites/props/lamp.png");
    AddEntry(first, 3, "", "Sprites/props/note.png");
    ChooseEntry(first, 1);
    EditMeshes(first);
    ChooseEntry(first, 1);
    DeletePickedWithTheBox(first);
    ChooseLayer(first, kBackgroundChoiceY);
    AddEntry(first, 1, "Bush", "Sprites/props/socket.png");
    ChooseEntry(first, 1);
    EditMeshes(first);
    first.Save();
    ASSERT_NO_FATAL_FAILURE(Start(first.Quit()));

    {
        tinyxml2::XMLDocument level;
        const tinyxml2::XMLElement* layers = Read(level, "SaveFile/Level0.xml").RootElement()->FirstChildElement("EditorLayers");
        ASSERT_NE(layers, nullptr);
        ExpectEditedMeshes(ReadLayer(layers->FirstChildElement("ForegroundLayer")), "Tall tree",
                           "Sprites/props/crate.png", 8);
        ExpectEditedMeshes(ReadLayer(layers->FirstChildElement("BackgroundLayer")), "Bush", "Sprites/props/socket.png",
                           2);
    }
    const std::vector<std::string> foregroundPalette = {"None", "Tall tree", "3rd", ""};
    {
        tinyxml2::XMLDocument palettes;
        const tinyxml2::XMLElement* root = Read(palettes, "SaveFile/EditorLayers.xml").RootElement();
        EXPECT_EQ(Names(ReadLayer(root->FirstChildElement("ForegroundLayer"))), foregroundPalette);
        EXPECT_EQ(Names(ReadLayer(root->FirstChildElement("BackgroundLayer"))), (std::vector<std::string>{"None", "Bush"}));
    }
    tinyxml2::XMLDocument before;
    const tinyxml2::XMLElement* boxesBefore =
        Read(before, "SaveFile/Level0.xml").RootElement()->FirstChildElement("Windows")->FirstChildElement("Collision_Matrix");
    ASSERT_NE(boxesBefore, nullptr);

    // The second run reads the palettes back: the unnamed entry and "3rd" place meshes again.
    EditorScript second;
    second.Click(kMatrixTabX, kMatrixTabY).Wait(2).Click(kBoxX, kBoxY);
    ChooseLayer(second, kForegroundChoiceY);
    ChooseEntry(second, 3);
    second.Click(900, 200);
    ChooseEntry(second, 2);
    second.Click(950, 200).Save();
    ASSERT_NO_FATAL_FAILURE(Start(second.Quit()));

    tinyxml2::XMLDocument level;
    const tinyxml2::XMLElement* root = Read(level, "SaveFile/Level0.xml").RootElement();
    const std::vector<SavedMesh> foreground =
        ReadLayer(root->FirstChildElement("EditorLayers")->FirstChildElement("ForegroundLayer"));
    ASSERT_GE(foreground.size(), 2u);
    const SavedMesh& unnamed = foreground[foreground.size() - 2];
    EXPECT_EQ(unnamed.name, "");
    EXPECT_EQ(unnamed.texture, "Sprites/props/note.png");
    ExpectAt(unnamed, {900, 200});
    EXPECT_EQ(foreground.back().name, "3rd");
    EXPECT_EQ(foreground.back().texture, "Sprites/props/lamp.png");
    ExpectAt(foreground.back(), {950, 200});

    // Box (3, 1) is boolean 27: it alone changed.
    const tinyxml2::XMLElement* boxes = root->FirstChildElement("Windows")->FirstChildElement("Collision_Matrix");
    const tinyxml2::XMLElement* was = boxesBefore->FirstChildElement("bools")->FirstChildElement();
    const tinyxml2::XMLElement* is = boxes->FirstChildElement("bools")->FirstChildElement();
    for (int k = 0; k < 36; ++k, was = was->NextSiblingElement(), is = is->NextSiblingElement()) {
        ASSERT_NE(is, nullptr);
        ASSERT_EQ(std::string(is->Name()), "checkbox" + std::to_string(k));
        if (k == 27) {
            EXPECT_NE(Text(is), Text(was));
        } else {
            EXPECT_EQ(Text(is), Text(was)) << is->Name();
        }
    }

    tinyxml2::XMLDocument palettes;
    EXPECT_EQ(Names(ReadLayer(Read(palettes, "SaveFile/EditorLayers.xml").RootElement()->FirstChildElement("ForegroundLayer"))),
              foregroundPalette);
}

} // namespace
