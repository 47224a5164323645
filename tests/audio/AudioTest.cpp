/*
 * Tests the Audio class, which plays sounds by file name in separate groups for effects, loops and
 * music. The fixture loads one small set of generated tones, and the tests read results back
 * mainly through the volume getters: a named sound reports 0 when no channel of it is playing, so
 * the volume doubles as a sign of life. Error handling is checked through captured standard output
 * and the log. One test also loads the sound files of the real game.
 */
#include "SoundFixture.h"

#include "audio/Audio.h"
#include "core/GamePath.h"
#include "support/LogCapture.h"
#include "TestPaths.h"
#include "world/SoundStruct.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <thread>

namespace {

// Real time has to pass for a sound to end; 0.3 s is three times the length of the blip.
void Wait(double seconds)
{
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

class AudioTest : public testing::Test {
protected:
    // The tone names are built from the sounds member, which is therefore declared first. The
    // loaded volumes mostly differ from 1, so that a sound's own volume cannot be mistaken for
    // that of its group.
    AudioTest()
        : music(sounds.Tone("music.ogg", 0.5)), hum(sounds.Tone("hum.wav", 0.3)),
          blip(sounds.Tone("blip.wav", 0.1)), long_(sounds.Tone("long.wav", 2.0))
    {
        audio.Init();
        audio.LoadSounds({{blip, 1.0f}, {long_, 0.5f}}, {{hum, 0.8f}}, {{music, 0.9f}});
    }

    // Output printed while running fn.
    template <class Fn> std::string Printed(Fn fn)
    {
        // GoogleTest allows one capture of stdout at a time, so calls must not be nested. The
        // flush pushes text still held in the C buffer into the capture before it is read.
        testing::internal::CaptureStdout();
        fn();
        std::fflush(stdout);
        return testing::internal::GetCapturedStdout();
    }

    SoundFixture sounds;
    std::string music, hum, blip, long_;
    Audio audio;
};

TEST_F(AudioTest, BadFilePrintsOneErrorLogsItWithTheFileAndStaysSilent)
{
    struct Case {
        std::string path;
        int code;
    };
    // A missing file gives error 1 and an undecodable one error 2.
    const Case cases[] = {{sounds.Missing(), 1}, {sounds.Garbage("broken.wav"), 2}};
    for (const Case& c : cases) {
        LogCapture log;
        const std::string printed = Printed([&] { audio.LoadSFX({{c.path, 1.0f}}); });
        // Only the first printed line is matched, including its newline. If nothing was printed,
        // find returns npos, adding 1 wraps to 0, and the empty string fails the match.
        const std::regex line(".*Audio\\.cpp\\([0-9]+\\): AUDIO ERROR " + std::to_string(c.code) + " - [^\\n]+\\.\\n");
        EXPECT_TRUE(std::regex_match(printed.substr(0, printed.find('\n') + 1), line)) << printed;
        ASSERT_EQ(log.ErrorLines().size(), 1u) << printed;
        // Calling rfind with position 0 can match only at the start, so this is a prefix test.
        EXPECT_EQ(log.ErrorLines()[0].rfind("ERROR:: AUDIO ERROR " + std::to_string(c.code) + " - ", 0), 0u);
        EXPECT_NE(log.ErrorLines()[0].find("(sound file \"" + c.path + "\")"), std::string::npos) << log.ErrorLines()[0];
        // A name that failed to load stays known as a silent sound, so playing it or setting its
        // volume raises no further error.
        EXPECT_EQ(Printed([&] {
                      audio.PlaySFX(c.path);
                      audio.SetSFXVolume(0.5f, c.path);
                  }),
                  "");
        EXPECT_EQ(audio.GetSFXVolume(c.path), 0.0f);
        EXPECT_EQ(Printed([&] { audio.LoadSFX({{c.path, 1.0f}}); }), "") << "loaded names are not tried again";
    }
}

TEST_F(AudioTest, PathsLeavingTheGameFolderAreLoggedAndSilent)
{
    // One path is absolute and the other climbs above the game folder before naming a folder
    // called game. Both are refused with a single log line, not with a numbered audio error, and
    // the play that follows adds no second line.
    for (const std::string path : {std::string("/tmp/outside.wav"), std::string("../game/Sounds/Menu_Click.wav")}) {
        LogCapture log;
        const std::string printed = Printed([&] {
            audio.LoadSFX({{path, 1.0f}});
            audio.PlaySFX(path);
        });
        EXPECT_EQ(printed.find("AUDIO ERROR"), std::string::npos) << printed;
        ASSERT_EQ(log.ErrorLines().size(), 1u) << path;
        EXPECT_NE(log.ErrorLines()[0].find(path), std::string::npos);
        EXPECT_EQ(audio.GetSFXVolume(path), 0.0f);
    }
}

// Sound names in the game's scene and prefab files.
std::set<std::string> NamedInGameFiles()
{
    // The folder is relative, so the working directory must already be the game folder. The set
    // drops names used by several files.
    std::set<std::string> names;
    const std::regex filename("<Filename>([^<]*)</Filename>");
    for (const auto& entry : std::filesystem::recursive_directory_iterator("SaveFile")) {
        if (entry.path().extension() != ".xml")
            continue;
        std::ifstream file(entry.path());
        // Reads the whole file into one string, so that an element split over several lines is
        // still matched.
        const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        // Group 1 is the text between the tags; empty elements are skipped, as they name no sound.
        for (std::sregex_iterator it(text.begin(), text.end(), filename), end; it != end; ++it)
            if (!(*it)[1].str().empty())
                names.insert((*it)[1].str());
    }
    return names;
}

TEST_F(AudioTest, EverySoundOfTheGameDecodesAndPlays)
{
    // Has to come before the scan and the loads, which use paths relative to this folder.
    std::filesystem::current_path(SourceDir() + "/game");
    std::set<std::string> names = NamedInGameFiles();
    // Guards against a scan that finds next to nothing, which would let the loop below pass
    // without testing much.
    ASSERT_GE(names.size(), 5u);
    for (const std::string& file : ListFolder("Sounds"))
        names.insert("Sounds\\" + file);
    for (const std::string& name : names) {
        EXPECT_EQ(Printed([&] {
                      audio.LoadSFX({{name, 0.7f}});
                      audio.PlaySFX(name);
                  }),
                  "")
            << name;
        EXPECT_FLOAT_EQ(audio.GetSFXVolume(name), 0.7f) << name;
    }
}

TEST_F(AudioTest, FirstLoadOfANameDecidesItsVolume)
{
    // The fixture has already loaded this name at 0.5, so the 1.0 given here is ignored, as the
    // volume after playing shows.
    audio.LoadSFX({{long_, 1.0f}});
    EXPECT_EQ(audio.GetSFXVolume(long_), 0.0f) << "never played";
    EXPECT_EQ(audio.GetSFXVolume(), 1.0f) << "the group";
    audio.PlaySFX(long_);
    EXPECT_FLOAT_EQ(audio.GetSFXVolume(long_), 0.5f);
    audio.PlayBGM(music);
    EXPECT_FLOAT_EQ(audio.GetBGMVolume(music), 0.9f);
    audio.PlaySFX("Sounds/not-loaded.wav");
    EXPECT_EQ(audio.GetSFXVolume("Sounds/not-loaded.wav"), 0.0f);
}

TEST_F(AudioTest, LoopPlayedTwiceStopsByName)
{
    // Two channels now share one name. Reading 0 after a single stop means that neither of them
    // was left running.
    audio.PlayLSFX(hum);
    audio.PlayLSFX(hum);
    audio.SetLSFXVolume(0.3f, hum);
    EXPECT_FLOAT_EQ(audio.GetLSFXVolume(hum), 0.3f);
    audio.StopLSFX(hum);
    EXPECT_EQ(audio.GetLSFXVolume(hum), 0.0f) << "both channels of the name stopped";
    audio.PlayLSFX(hum);
    audio.StopLSFX("");
    EXPECT_EQ(audio.GetLSFXVolume(hum), 0.0f) << "an empty name stops the group";
}

TEST_F(AudioTest, StoppingOrPausingANeverPlayedLoopDoesNothing)
{
    // The hum is loaded but has no channel, so it must not be treated like the empty name, which
    // addresses the whole group. The second loop is there to reveal such a mix-up.
    const std::string other = sounds.Tone("other.wav", 0.3);
    audio.LoadLSFX({{other, 1.0f}});
    audio.PlayLSFX(other);
    EXPECT_EQ(Printed([&] {
                  audio.StopLSFX(hum);
                  audio.PauseLSFX(hum, true);
                  audio.SetLSFXVolume(0.2f, hum);
              }),
              "");
    EXPECT_EQ(audio.GetLSFXVolume(other), 1.0f) << "the other loop plays on untouched";
}

// A 0.1 s effect only runs out while its group is not paused.
TEST_F(AudioTest, LostFocusPausesEverythingUntilItReturns)
{
    // The blip's volume reads 1 for as long as its channel is alive, so after 0.3 s it shows
    // whether the pause really held the sound.
    audio.PlaySFX(blip);
    audio.Update(false);
    Wait(0.3);
    audio.Update(false);
    EXPECT_EQ(audio.GetSFXVolume(blip), 1.0f) << "held while unfocused";
    audio.Update(true);
    Wait(0.3);
    EXPECT_EQ(audio.GetSFXVolume(blip), 0.0f) << "ran out once focus returned";

    // The pause made by losing focus and the one made by PauseAll are separate: Update(true) lifts
    // only its own, and ResumeAll is needed for the other.
    audio.PauseAll();
    audio.PlaySFX(blip);
    audio.Update(true);
    Wait(0.3);
    audio.Update(true);
    EXPECT_EQ(audio.GetSFXVolume(blip), 1.0f) << "having focus does not undo a pause made elsewhere";
    audio.ResumeAll();
    Wait(0.3);
    EXPECT_EQ(audio.GetSFXVolume(blip), 0.0f);
}

TEST_F(AudioTest, GroupVolumeStaysWithinRangeWhileFadedPastItsEnds)
{
    audio.PlayBGM(music);
    audio.SetBGMVolume(0.2f);
    // From 0.2 the steps give 0.05, then a value below zero that is held at 0, where the third
    // step leaves it. Upwards, the seventh step of 0.15 would reach 1.05 and is held at 1.
    for (int frame = 0; frame < 3; ++frame)
        audio.SetBGMVolume(audio.GetBGMVolume() - 0.15f);
    EXPECT_EQ(audio.GetBGMVolume(), 0.0f);
    for (int frame = 0; frame < 10; ++frame)
        audio.SetBGMVolume(audio.GetBGMVolume() + 0.15f);
    EXPECT_EQ(audio.GetBGMVolume(), 1.0f);
    const std::string printed = Printed([&] { audio.SetBGMVolume(std::nanf("")); });
    EXPECT_NE(printed.find("AUDIO ERROR 4"), std::string::npos) << printed;
    EXPECT_EQ(audio.GetBGMVolume(), 1.0f) << "NaN keeps the old volume";
}

TEST_F(AudioTest, MusicOutlivesSceneUnloadsAndNameFollowsStopBGM)
{
    audio.PlayBGM(music);
    audio.SetCurrentBGM(music);
    audio.PlayLSFX(hum);
    audio.PlaySFX(long_);
    // These three calls clear effects and loops for a scene change but leave the music playing.
    audio.UnloadSFX();
    audio.UnloadLSFX();
    audio.UnloadOneShots();
    EXPECT_FLOAT_EQ(audio.GetBGMVolume(music), 0.9f);
    EXPECT_EQ(audio.GetSFXVolume(long_), 0.0f);
    // The new volume 0.4 counts only because the unload forgot the name; otherwise the first
    // loaded value, 0.8, would still hold.
    audio.LoadLSFX({{hum, 0.4f}});
    audio.PlayLSFX(hum);
    EXPECT_FLOAT_EQ(audio.GetLSFXVolume(hum), 0.4f) << "reloaded after the scene change";

    // Unloading everything silences the music but keeps the remembered track name; only StopBGM,
    // further down, clears that.
    audio.UnloadAll();
    EXPECT_EQ(audio.GetCurrentBGM(), music);
    EXPECT_EQ(audio.GetBGMVolume(music), 0.0f);
    audio.LoadBGM({{music, 1.0f}});
    audio.PlayBGM(music);
    audio.StopBGM();
    EXPECT_EQ(audio.GetCurrentBGM(), "");
    EXPECT_EQ(audio.GetBGMVolume(music), 0.0f);
}

TEST_F(AudioTest, ChildPlaysOneFileAtATime)
{
    {
        // The child registers with its parent in Init and is unregistered when this scope ends, so
        // the parent keeps no pointer to a destroyed object.
        Audio child;
        child.Init(&audio);
        EXPECT_EQ(audio.GetChild(), &child);
        child.PlayFileOnce(long_, 0.6f);
        EXPECT_FLOAT_EQ(child.GetSFXVolume(), 0.6f);
        // The volume is applied even when the file cannot be opened, hence the 0.3 expected below.
        const std::string printed = Printed([&] { child.PlayFileOnce(sounds.Missing(), 0.3f); });
        EXPECT_NE(printed.find("AUDIO ERROR 1 - "), std::string::npos) << printed;
        EXPECT_FLOAT_EQ(child.GetSFXVolume(), 0.3f);
        child.Update(true);
    }
    EXPECT_EQ(audio.GetChild(), nullptr);
}

} // namespace
