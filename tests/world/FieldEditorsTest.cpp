/*
 * Checks which editor actions commit an object's cached values and which leave them pending. The
 * tests change one cache by hand, act on another field through the GUI driver, and see from the
 * first whether everything was committed. They also cover the pick targets, which point into the
 * caches and live in the shared configuration, and the sound test button, which plays through the
 * engine's child audio.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "audio/Audio.h"
#include "core/Model.h"
#include "support/FakeZenity.h"
#include "support/GuiDriver.h"
#include "support/LogCapture.h"
#include "support/ScopedEnv.h"
#include "world/Serializable.h"
#include "world/SoundStruct.h"

namespace {

// A text field beside a value the user edited but did not commit yet.
class Picture final : public Serializable {
public:
    Picture() {
        AddField("Scale", &scale, "");
        AddField("Image", &image, "The image file");
    }
    float scale = 1.0f;
    std::string image = "Sprites/old.png";
};

// The file dialog is the desktop's one, answered by a stand-in (not the script of headless runs).
class FileBrowse : public ::testing::Test {
protected:
    void SetUp() override {
        picture.Pull();
        // Changed in the cache only. Scale reads 2.5 after a commit and stays 1.0 without one,
        // whatever happens to the image field.
        picture.GetFields().floats[0].cache = 2.5f;
        gui.Frame(draw);
    }

    ScopedEnv notHeadless{"KESTRUNE_HEADLESS"};
    Picture picture;
    GuiDriver gui;
    GuiDriver::Draw draw = [this] { picture.DrawEditor(); };
};

TEST_F(FileBrowse, AChosenFileBecomesAGameRelativePathAndCommitsEveryField) {
    // The dialog answers with an absolute path below the working directory; the field must end up
    // with the part after that directory.
    FakeZenity zenity((std::filesystem::current_path() / "Sprites/Editor/crosshair.png").string());
    ASSERT_TRUE(gui.ClickText("...", draw));
    EXPECT_EQ(picture.image, "Sprites/Editor/crosshair.png");
    EXPECT_FLOAT_EQ(picture.scale, 2.5f);
    EXPECT_NE(zenity.Arguments().find("--file-filter=Text | *.TXT *.txt\n"), std::string::npos);
}

TEST_F(FileBrowse, TypingOrAFileOutsideTheGameFolderCommitsNothing) {
    const std::vector<ImVec2> shown = gui.FindText("Sprites/old.png");
    ASSERT_EQ(shown.size(), 1u);
    gui.Click(shown[0], draw);
    // Typing reaches the cache but not the member, unlike a file chosen in the dialog.
    gui.Type("x", draw);
    EXPECT_EQ(picture.image, "Sprites/old.png");

    FakeZenity zenity("/tmp/elsewhere.png");
    LogCapture log;
    ASSERT_TRUE(gui.ClickText("...", draw));
    EXPECT_EQ(log.CountContaining("Cannot add from files outside of the game folder!"), 1);
    EXPECT_EQ(picture.image, "Sprites/old.png");
    EXPECT_FLOAT_EQ(picture.scale, 1.0f);
    // The old path has no x in it, so finding one proves that the typed letter is still there
    // after the refused file.
    EXPECT_NE(std::string(picture.GetFields().strings[0].cache.data()).find('x'), std::string::npos)
        << "the typed text stays in the field";
}

// A colour beside a count the user edited but did not commit yet.
class Tinted final : public Serializable {
public:
    Tinted() {
        AddField("Count", &count, "");
        AddField("Tint", &tint, "");
    }
    int count = 1;
    Vector4 tint{1.0f, 1.0f, 1.0f, 1.0f};
};

TEST(FieldEditors, AColourChangeCommitsEveryField) {
    Tinted tinted;
    tinted.Pull();
    // Marks the commit: count turns from 1 to 7 only if the colour change commits the other field
    // as well.
    tinted.GetFields().ints[0].cache = 7;
    GuiDriver gui;
    const GuiDriver::Draw draw = [&] { tinted.DrawEditor(); };
    gui.Frame(draw);
    // The red channel is 1.0, drawn as 255. Only red is dragged, so green must stay at 1.0.
    const std::vector<ImVec2> red = gui.FindText("R:255");
    ASSERT_EQ(red.size(), 1u);
    ImGui::GetIO().MousePos = red[0];
    // Draws a frame with the mouse already over the red box before the drag begins.
    gui.Frame(draw);
    gui.Drag(-60.0f, draw);
    EXPECT_LT(tinted.tint.x, 1.0f);
    EXPECT_FLOAT_EQ(tinted.tint.y, 1.0f);
    EXPECT_EQ(tinted.count, 7);
}

// A position and an entity id, as picks fill them.
class Target final : public Serializable {
public:
    Target() {
        AddField("Offset", &offset, "");
        AddObjectIdField("Door", &door, "");
    }
    Vector2D offset;
    int door = 0;
};

TEST(FieldEditors, CrosshairsArmThePicksOnTheCachedValues) {
    Target target;
    target.Pull();
    ConfigData& config = Model::Instance()->GetConfig();
    config.ClearPickTargets();
    GuiDriver gui;
    const GuiDriver::Draw draw = [&] { target.DrawEditor(); };
    gui.Frame(draw);
    const std::vector<ImVec2> icons = gui.ImageCentres();
    ASSERT_EQ(icons.size(), 3u) << "the id's crosshair, then the position's two";

    gui.Click(icons[2], draw);
    // Both crosshairs of a position arm the same cached value; they differ only in the relative
    // flag, set by the second and cleared by the first.
    EXPECT_EQ(config.positionPickTarget, &target.GetFields().vec2ds[0].cache);
    EXPECT_TRUE(config.positionPickRelative);
    gui.Click(icons[1], draw);
    EXPECT_EQ(config.positionPickTarget, &target.GetFields().vec2ds[0].cache);
    EXPECT_FALSE(config.positionPickRelative);
    gui.Click(icons[0], draw);
    EXPECT_EQ(config.entityIdPickTarget, &target.GetObjectIdFields()[0].cache);
    // The targets are plain addresses inside the caches of a local object, while the configuration
    // lives on, so they are cleared before that object goes away.
    config.ClearPickTargets();
}

class Sounds final : public Serializable {
public:
    Sounds() { AddField("SFXs", &sfx, ""); }
    std::vector<SoundStruct> sfx{SoundStruct("Sounds/Ball_Bounce.wav", 0.25f)};
};

TEST(FieldEditors, TestSoundPlaysTheEntryThroughTheEditorsAudioChildOnly) {
    Sounds sounds;
    sounds.Pull();
    Audio& engine = Model::Instance()->GetAudio();
    const float engineVolume = engine.GetSFXVolume();
    GuiDriver gui;
    const GuiDriver::Draw draw = [&] { sounds.DrawEditor(); };
    gui.Frame(draw);
    ASSERT_TRUE(gui.ClickText("Test Sound", draw)) << "no child: nothing plays";
    {
        Audio child;
        // Init attaches the child to the engine, and leaving this block detaches it, as the null
        // check after the block shows.
        child.Init(&engine);
        ASSERT_EQ(engine.GetChild(), &child);
        ASSERT_TRUE(gui.ClickText("Test Sound", draw));
        // The child takes the volume of the tested entry, 0.25, and the engine's own volume must
        // not move.
        EXPECT_FLOAT_EQ(child.GetSFXVolume(), 0.25f);
    }
    EXPECT_EQ(engine.GetChild(), nullptr);
    EXPECT_FLOAT_EQ(engine.GetSFXVolume(), engineVolume);
}

} // namespace
