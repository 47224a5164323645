// Files dropped on the editor window while one placed object is selected, checked on the saved level.
#include "ToolsLevel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

namespace {

using namespace ToolsLevel;

// An image becomes the mesh's texture and a sound joins the effects with volume 1; an image from outside
// the game folder is refused with an error line, a file of another kind with a warning, and neither
// changes the object.
TEST(DroppedFilesRun, ImagesAndSoundsFromTheGameFolderApplyOthersAreRefused) {
    ToolsEditorRun run(Level(Gridbox(68, 40, Mesh("Sprites/props/crate.png", 4, 4) + "<Sound/>")));
    const std::filesystem::path game = run.Game().GameDir();
    const std::filesystem::path outside = game.parent_path() / "outside" / "energy_ball.png";
    std::filesystem::create_directories(outside.parent_path());
    std::filesystem::copy_file(game / "Sprites/props/energy_ball.png", outside);
    const std::string script = Click(90, PixelOf(68, 40)) +
                               At(96, "drop " + (game / "Sprites/props/lamp.png").string()) +
                               At(100, "drop " + (game / "Sounds/Ball_Bounce.wav").string()) +
                               At(104, "drop " + outside.string()) +
                               At(108, "drop " + (game / "SaveFile/Config.xml").string()) + At(112, "shot dropped.png");
    const GameRun::Result result = run.Run(script, 116);
    run.ExpectSavedAndPlayed(result);

    const tinyxml2::XMLElement* mesh = run.Component(68, 40, "Mesh");
    EXPECT_EQ(SavedText(mesh, "strings", "Texture"), "Sprites/props/lamp.png");
    // Fitted to the image's ratio once it is loaded; the width stays and nothing is divided by a 0 x 0 image.
    EXPECT_FLOAT_EQ(SavedCoordinate(mesh, "Size", "x"), 4.0f);
    EXPECT_TRUE(std::isfinite(SavedCoordinate(mesh, "Size", "y")));

    const tinyxml2::XMLElement* sound = run.Component(68, 40, "Sound");
    const tinyxml2::XMLElement* effects =
        sound != nullptr ? sound->FirstChildElement("soundstructs")->FirstChildElement("SFXs") : nullptr;
    ASSERT_NE(effects, nullptr);
    EXPECT_EQ(effects->IntAttribute("size"), 1);
    const tinyxml2::XMLElement* effect = effects->FirstChildElement("Item0");
    EXPECT_EQ(SavedText(effect, "strings", "Filename"), "Sounds/Ball_Bounce.wav");
    EXPECT_FLOAT_EQ(SavedFloat(effect, "floats", "Volume"), 1.0f);

    EXPECT_EQ(run.LogCount("ERROR:: Cannot add from files outside of the game folder!"), 1);
    EXPECT_EQ(run.LogCount("WARNING BOX: Unsupported file format \"SaveFile/Config.xml\"!"), 1);
    EXPECT_EQ(run.Game().ReadFile(ToolsLevel::kPath).find("energy_ball"), std::string::npos);
}

} // namespace
