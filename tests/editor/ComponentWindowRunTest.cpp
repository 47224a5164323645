// The Components window's prefab buttons and keys, and choosing an object in the Object Hierarchy window,
// in the real editor.
#include "ToolsLevel.h"

#include <gtest/gtest.h>

namespace {

using namespace ToolsLevel;

// Where the editor lays out, at 1600 x 900, the prefab name field and the buttons of the Components window,
// the Object Hierarchy tab and the first object of its list.
constexpr Pixel kPrefabName{100, 280};
constexpr Pixel kSavePrefab{50, 302};
constexpr Pixel kResetItem{140, 302};
constexpr Pixel kHierarchyTab{1510, 477};
constexpr Pixel kFirstListedObject{1350, 517};

const std::string kCrate = Mesh("Sprites/props/crate.png", 4, 4);

// The object chosen in the hierarchy list becomes the selection (Delete removes it). M, Delete and Left
// Shift + R while the prefab name field is being typed in do nothing; M with no field active moves the
// selection.
TEST(ComponentWindowRun, HierarchyChoosesAndKeysActOnlyWhileNoFieldIsActive) {
    ToolsEditorRun run(Level(Gridbox(40, 40, kCrate) + Gridbox(68, 40, kCrate)));
    const Pixel object = PixelOf(68, 40);
    const std::string script = Click(90, object) + Click(96, kHierarchyTab) + Click(102, kFirstListedObject) +
                               At(108, "tap DEL") + Click(114, object) + Click(120, kPrefabName) + At(126, "tap M") +
                               At(128, "tap DEL") + At(130, "down LSHIFT") + At(131, "tap R") + At(134, "up LSHIFT") +
                               Click(136, PixelOf(58, 40)) + Click(142, object) + At(148, "tap M") +
                               Click(154, PixelOf(78, 40));
    const GameRun::Result result = run.Run(script, 160);
    run.ExpectSavedAndPlayed(result);

    EXPECT_EQ(run.Object(40, 40), nullptr) << "the object chosen in the list was not deleted";
    EXPECT_EQ(run.Object(58, 40), nullptr) << "M moved the object while the name field was active";
    EXPECT_EQ(run.Object(68, 40), nullptr);
    EXPECT_NE(run.Component(78, 40, "Mesh"), nullptr) << "the object was not moved, or deleted while typing";
    EXPECT_EQ(run.LogCount("Rotation is ACTIVE!"), 0);
}

// Reset Item gives an object the components of the prefab it is named after; an unnamed object is not reset
// (not even to the empty entry of a stray file in the prefab folder). Save Prefab writes the object's
// components under the typed name.
TEST(ComponentWindowRun, ResetItemAndSavePrefab) {
    ToolsEditorRun run(Level(Gridbox(68, 40, Mesh("Sprites/props/lamp.png", 3, 5), "Crate") +
                             Gridbox(88, 40, kCrate + "<Identifier><strings><ID>Probe_1</ID></strings></Identifier>")));
    run.Game().WriteFile("SaveFile/Prefabs/Readme.txt", "Prefab files of the game.\n");
    const std::string script = Click(90, PixelOf(68, 40)) + Click(96, kResetItem) + Click(102, PixelOf(88, 40)) +
                               Click(108, kResetItem) + Click(114, kPrefabName) + At(118, "text Probe") +
                               Click(122, kSavePrefab);
    const GameRun::Result result = run.Run(script, 128);
    run.ExpectSavedAndPlayed(result);

    // The crate prefab: its mesh, body, shadow and carrying.
    EXPECT_EQ(SavedText(run.Component(68, 40, "Mesh"), "strings", "Texture"), "Sprites/props/crate.png");
    EXPECT_NE(run.Component(68, 40, "Rigidbody"), nullptr);
    EXPECT_NE(run.Component(68, 40, "Shadow"), nullptr);
    EXPECT_NE(run.Component(68, 40, "Carry"), nullptr);
    EXPECT_STREQ(run.Object(68, 40)->Attribute("PrefabName"), "Crate");

    EXPECT_EQ(run.LogCount("WARNING BOX: Could not find prefab to reset to!"), 1);
    const tinyxml2::XMLElement* named = run.Object(88, 40);
    ASSERT_NE(named, nullptr);
    EXPECT_STREQ(named->Attribute("PrefabName"), "Probe");
    EXPECT_EQ(SavedText(named->FirstChildElement("Mesh"), "strings", "Texture"), "Sprites/props/crate.png");

    tinyxml2::XMLDocument prefab;
    const std::string text = run.Game().ReadFile("SaveFile/Prefabs/Probe.xml");
    ASSERT_EQ(prefab.Parse(text.c_str(), text.size()), tinyxml2::XML_SUCCESS) << text;
    const tinyxml2::XMLElement* saved = prefab.FirstChildElement("Root")->FirstChildElement("Prefab");
    ASSERT_NE(saved, nullptr);
    EXPECT_STREQ(saved->Attribute("Name"), "Probe");
    EXPECT_EQ(SavedText(saved->FirstChildElement("Mesh"), "strings", "Texture"), "Sprites/props/crate.png");
    EXPECT_EQ(SavedText(saved->FirstChildElement("Identifier"), "strings", "ID"), "Probe_1");
}

} // namespace
