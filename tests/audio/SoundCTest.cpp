#include "SoundFixture.h"

#include "audio/Audio.h"
#include "audio/SoundC.h"
#include "core/GlobalState.h"
#include "core/Model.h"
#include "world/Entity.h"
#include "world/EntityList.h"
#include "world/Factories.h"
#include "world/TransformC.h"

#include <gtest/gtest.h>
#include <tinyxml2.h>

#include <memory>
#include <string>
#include <vector>

namespace {

struct Entry {
    std::string file;
    float volume;
};

std::string Entries(const char* field, const std::vector<Entry>& entries)
{
    std::string xml = std::string("<") + field + " size=\"" + std::to_string(entries.size()) + "\">";
    for (size_t i = 0; i < entries.size(); ++i)
        xml += "<Item" + std::to_string(i) + "><floats><Volume>" + std::to_string(entries[i].volume) +
               "</Volume></floats><strings><Filename>" + entries[i].file + "</Filename></strings></Item" +
               std::to_string(i) + ">";
    return xml + "</" + field + ">";
}

struct SoundSetup {
    bool startBGM = false;
    int startBGMId = 0;
    bool startLSFX = false;
    bool distanceLimit = false;
    float distance = 0.0f;
    std::vector<Entry> bgms, sfxs, loops;

    std::string Xml() const
    {
        auto flag = [](bool on) { return on ? "true" : "false"; };
        return std::string("<Sound><bools><Start_BGM>") + flag(startBGM) + "</Start_BGM><Start_LSFX>" +
               flag(startLSFX) + "</Start_LSFX><Distance_Limit>" + flag(distanceLimit) +
               "</Distance_Limit></bools><floats><Distance>" + std::to_string(distance) +
               "</Distance></floats><ints><Start_BGM_ID>" + std::to_string(startBGMId) +
               "</Start_BGM_ID></ints><soundstructs>" + Entries("BGMs", bgms) + Entries("SFXs", sfxs) +
               Entries("LoopingSFXs", loops) + "</soundstructs></Sound>";
    }
};

class SoundCTest : public testing::Test {
protected:
    static void SetUpTestSuite() { Model::Instance()->GetAudio().Init(); }

    SoundCTest()
        : audio(Model::Instance()->GetAudio()), global(Model::Instance()->GetGlobalState()),
          trackA(sounds.Tone("a.ogg", 1.0)), trackB(sounds.Tone("b.wav", 1.0)), step(sounds.Tone("step.wav", 1.0)),
          hum(sounds.Tone("hum.wav", 0.3))
    {
        audio.UnloadAll();
        audio.StopBGM();
        audio.SetBGMVolume(1.0f);
        global.crossFade.Finish();
        global.switchingAllowed = false;
        global.restartMusic = false;
    }

    // An entity in the list holding a sound component read from the setup, initialised.
    SoundC& Add(const SoundSetup& setup, Vector2D position = {})
    {
        entities.push_back(std::make_unique<Entity>());
        Entity& entity = *entities.back();
        entity.SetEntityList(&list);
        entity.GetTransform().position = position;
        std::unique_ptr<Component> component = CreateComponentNamed("Sound");
        tinyxml2::XMLDocument document;
        document.Parse(setup.Xml().c_str());
        component->Load(document.FirstChildElement());
        component->SetEntityList(&list);
        SoundC& sound = static_cast<SoundC&>(*component);
        entity.AddComponent(std::move(component));
        sound.Initialize();
        return sound;
    }

    void PlacePlayer(Vector2D position)
    {
        entities.push_back(std::make_unique<Entity>());
        entities.back()->GetTransform().position = position;
        list.SetPlayer(entities.back().get());
    }

    SoundFixture sounds;
    Audio& audio;
    GlobalState& global;
    std::string trackA, trackB, step, hum;
    EntityList list;
    std::vector<std::unique_ptr<Entity>> entities;
};

TEST_F(SoundCTest, StartsItsMusicAtOnceWithoutSwitching)
{
    SoundSetup setup;
    setup.startBGM = true;
    setup.startBGMId = 1;
    setup.bgms = {{trackA, 1.0f}, {trackB, 0.7f}};
    SoundC& sound = Add(setup);
    EXPECT_EQ(audio.GetCurrentBGM(), trackB);
    EXPECT_FLOAT_EQ(audio.GetBGMVolume(trackB), 0.7f);
    EXPECT_FLOAT_EQ(sound.GetBGMVolume(0), 1.0f) << "a track not playing gives its own Volume";
    EXPECT_FLOAT_EQ(sound.GetBGMVolume(-1), 1.0f) << "the group";
    EXPECT_FLOAT_EQ(sound.GetBGMVolume(7), 0.0f);
}

TEST_F(SoundCTest, SameTrackPlaysOnUnlessMusicRestarts)
{
    SoundSetup setup;
    setup.startBGM = true;
    setup.bgms = {{trackA, 0.9f}};
    Add(setup);
    audio.SetBGMVolume(0.3f, trackA);
    Add(setup);
    EXPECT_FLOAT_EQ(audio.GetBGMVolume(trackA), 0.3f) << "undisturbed";
    global.restartMusic = true;
    Add(setup);
    EXPECT_FLOAT_EQ(audio.GetBGMVolume(trackA), 0.9f) << "started again from its loaded volume";
    EXPECT_EQ(audio.GetCurrentBGM(), trackA);
}

TEST_F(SoundCTest, OnlyTheRequestingSpeakerForcesALateSwitch)
{
    SoundSetup first;
    first.startBGM = true;
    first.bgms = {{trackA, 1.0f}};
    Add(first);
    audio.SetBGMVolume(0.6f);
    global.switchingAllowed = true;
    SoundSetup next = first;
    next.bgms = {{trackB, 1.0f}};
    SoundC& speaker = Add(next);
    ASSERT_TRUE(global.crossFade.IsRequested());
    EXPECT_EQ(audio.GetCurrentBGM(), trackA) << "the fade switches later";

    SoundSetup effects;
    effects.sfxs = {{step, 1.0f}};
    SoundC& other = Add(effects);
    other.Update(1.0f / 60.0f);
    EXPECT_TRUE(global.crossFade.IsRequested()) << "a countdown never set forces nothing";
    EXPECT_EQ(audio.GetCurrentBGM(), trackA);

    for (int frame = 0; frame < 19 * 60; ++frame)
        speaker.Update(1.0f / 60.0f);
    EXPECT_TRUE(global.crossFade.IsRequested()) << "20 s have not passed";
    for (int frame = 0; frame < 61; ++frame)
        speaker.Update(1.0f / 60.0f);
    EXPECT_FALSE(global.crossFade.IsRequested());
    EXPECT_TRUE(global.crossFade.IsFinished());
    EXPECT_FALSE(global.switchingAllowed);
    EXPECT_EQ(audio.GetCurrentBGM(), trackB);
    EXPECT_FLOAT_EQ(audio.GetBGMVolume(), 0.6f);
    EXPECT_FLOAT_EQ(audio.GetBGMVolume(trackB), 1.0f);
}

// The engine's cross-fade driving the real music group, with paused frames (dt 0) between.
TEST_F(SoundCTest, CrossFadeKeepsTheGroupBetweenSilenceAndItsStart)
{
    SoundSetup first;
    first.startBGM = true;
    first.bgms = {{trackA, 1.0f}};
    Add(first);
    audio.SetBGMVolume(0.8f);
    global.switchingAllowed = true;
    SoundSetup next = first;
    next.bgms = {{trackB, 1.0f}};
    SoundC& speaker = Add(next);
    float lowest = 1.0f, highest = 0.0f;
    bool switched = false;
    for (int frame = 0; frame < 400 && global.crossFade.IsRequested(); ++frame) {
        const float dt = frame % 3 == 0 ? 0.0f : 1.0f / 60.0f;
        global.StepCrossFade(dt, speaker.GetAudio(), "BGMSpeaker not found!");
        lowest = std::min(lowest, audio.GetBGMVolume());
        highest = std::max(highest, audio.GetBGMVolume());
        switched = switched || audio.GetCurrentBGM() == trackB;
    }
    EXPECT_FALSE(global.crossFade.IsRequested());
    EXPECT_TRUE(switched);
    EXPECT_EQ(lowest, 0.0f);
    EXPECT_LE(highest, 0.8f);
    EXPECT_FLOAT_EQ(audio.GetBGMVolume(), 0.8f);
}

TEST_F(SoundCTest, DistanceScalesEffectsAndLoops)
{
    SoundSetup setup;
    setup.distanceLimit = true;
    setup.distance = 10.0f;
    setup.sfxs = {{step, 0.8f}};
    setup.loops = {{hum, 0.8f}};
    setup.startLSFX = true;
    SoundC& sound = Add(setup, {2.0f, 0.0f});
    PlacePlayer({9.5f, 0.0f});
    sound.PlaySFX(0);
    EXPECT_NEAR(audio.GetSFXVolume(step), 0.2f, 1e-5);
    sound.Update(1.0f / 60.0f);
    EXPECT_NEAR(audio.GetLSFXVolume(hum), 0.2f, 1e-5);

    list.SetPlayer(nullptr);
    PlacePlayer({14.0f, 0.0f});
    sound.PlaySFX(0);
    EXPECT_EQ(audio.GetSFXVolume(step), 0.0f) << "beyond the limit";
    audio.SetLSFXVolume(0.5f, hum);
    sound.Update(1.0f / 60.0f);
    EXPECT_FLOAT_EQ(audio.GetLSFXVolume(hum), 0.5f) << "out of range keeps its last volume";
}

TEST_F(SoundCTest, DistanceLimitWithoutPlayerDoesNothing)
{
    SoundSetup setup;
    setup.distanceLimit = true;
    setup.distance = 10.0f;
    setup.sfxs = {{step, 0.8f}};
    setup.loops = {{hum, 0.8f}};
    setup.startLSFX = true;
    SoundC& sound = Add(setup);
    sound.PlaySFX(0);
    sound.Update(1.0f / 60.0f);
    EXPECT_EQ(audio.GetSFXVolume(step), 0.0f);
    EXPECT_FLOAT_EQ(sound.GetLSFXVolume(0), 0.8f);
}

TEST_F(SoundCTest, IndicesOutsideTheListsDoNothing)
{
    SoundSetup setup;
    setup.sfxs = {{step, 1.0f}};
    setup.loops = {{hum, 1.0f}};
    SoundC& sound = Add(setup);
    for (int index : {-1, 1, 99}) {
        sound.PlaySFX(index);
        sound.PlayLSFX(index, true);
        sound.StopLSFX(index);
        sound.Play_BGM(index);
        sound.Play_LSFX(index);
        sound.SetLSFXVolume(index, 0.1f);
    }
    EXPECT_EQ(audio.GetSFXVolume(step), 0.0f);
    EXPECT_EQ(audio.GetLSFXVolume(hum), 0.0f);
    sound.PlayLSFX(0, true);
    sound.StopSounds(true);
    EXPECT_EQ(audio.GetLSFXVolume(hum), 0.0f);
}

} // namespace
