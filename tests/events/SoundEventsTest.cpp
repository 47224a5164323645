/*
 * Runs sound events on an entity whose sound component knows one effect and one loop, then checks
 * the loop's volume or the lines that reach the log. The fixture parses a small XML description,
 * loads it into the component and hands that to the entity. The audio object is shared by the
 * tests, so it is initialised once for the suite and emptied before and after each test.
 */
#include "EventTestSupport.h"

#include "audio/Audio.h"
#include "audio/SoundC.h"

namespace {

const char* const kLoop = "Sounds/Loop_Hum.ogg";
const char* const kEffect = "Sounds/Menu_Click.wav";

class SoundEvents : public EventRun {
protected:
    static void SetUpTestSuite() { Model::Instance()->GetAudio().Init(); }

    SoundEvents() : audio(Model::Instance()->GetAudio()) {
        audio.UnloadAll();
        tinyxml2::XMLDocument document;
        document.Parse((std::string("<Sound><soundstructs><SFXs size=\"1\"><Item0><floats><Volume>1</Volume></floats>"
                                    "<strings><Filename>") +
                        kEffect +
                        "</Filename></strings></Item0></SFXs><LoopingSFXs size=\"1\"><Item0><floats><Volume>0.8"
                        "</Volume></floats><strings><Filename>" +
                        kLoop + "</Filename></strings></Item0></LoopingSFXs></soundstructs></Sound>")
                           .c_str());
        auto component = std::make_unique<SoundC>();
        component->SetType(ComponentTypes::Sound);
        component->SetEntityList(&list);
        component->Load(document.FirstChildElement());
        // Taken before the move: the entity owns the component from then on, and this pointer only
        // borrows it.
        sound = component.get();
        entity.AddComponent(std::move(component));
        entity.LinkComponents();
        sound->Initialize();
    }
    ~SoundEvents() override { audio.UnloadAll(); }

    Audio& audio;
    SoundC* sound = nullptr;
};

TEST_F(SoundEvents, LoopFadesInToItsVolumeAndOutToSilence) {
    entity.RunEvents(ReadEvents("<Fade_In_LSFX><floats><Duration>0.5</Duration></floats></Fade_In_LSFX>"));
    EXPECT_FLOAT_EQ(audio.GetLSFXVolume(kLoop), 0.0f);
    // Half of the fade: at 60 steps a second, 15 steps are 0.25 s of 0.5 s, so the volume is half
    // of 0.8. One step adds about 0.027, more than the tolerance, so a fade that is one step off
    // fails.
    for (int step = 0; step < 15; ++step) {
        entity.UpdateEvents(kStep);
    }
    EXPECT_NEAR(audio.GetLSFXVolume(kLoop), 0.4f, 0.02f);
    const int rest = StepsUntilIdle();
    EXPECT_GE(rest, 15);
    EXPECT_LE(rest, 17);
    EXPECT_FLOAT_EQ(audio.GetLSFXVolume(kLoop), 0.8f);

    Run(ReadEvents("<Fade_Out_LSFX><floats><Duration>0.25</Duration></floats></Fade_Out_LSFX>"));
    EXPECT_FLOAT_EQ(audio.GetLSFXVolume(kLoop), 0.0f);
}

TEST_F(SoundEvents, RandomEffectWithAnEmptyListPlaysNothingAndSaysSo) {
    LogCapture log;
    EXPECT_EQ(Run(ReadEvents("<Play_SFX><bools><Random>true</Random></bools></Play_SFX>")), 1);
    EXPECT_EQ(log.CountContaining("ERROR:: Play_SFX: Random_SoundList entry not found!"), 1);
    // A list with one entry adds no error, so the log still holds the single line from the run
    // before.
    EXPECT_EQ(Run(ReadEvents("<Play_SFX><bools><Random>true</Random></bools><vecints><Random_SoundList size=\"1\">"
                             "<Item0>0</Item0></Random_SoundList></vecints></Play_SFX>")),
              1);
    EXPECT_EQ(log.ErrorLines().size(), 1u);
}

// Uses the plain runner, whose entity has no sound component. A new log for each kind keeps the
// counts apart.
TEST_F(EventRun, SoundKindsWithoutASoundComponentFinishWithOneLine) {
    for (const char* kind : {"Play_SFX", "Fade_In_BGM", "Fade_In_LSFX", "Fade_Out_BGM", "Fade_Out_LSFX"}) {
        LogCapture log;
        EXPECT_EQ(Run(ReadEvents(std::string("<") + kind + "/>")), 1) << kind;
        EXPECT_EQ(log.CountContaining(std::string("ERROR:: ") + kind + ": Sound component not found!"), 1) << kind;
    }
}

} // namespace
