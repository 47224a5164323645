/*
 * Runs sprite animations from XML through spawned entities and checks the texture offset, state,
 * callbacks and pixels that result. Animate writes the sheets, spawns an entity with a mesh and an
 * animator, and returns the animator; Step then advances time, and Offset reads the cell chosen on
 * the newest entity's mesh. Further tests cover the cursor's own sheet, which advances by draws
 * instead of steps, and a looping sound that waits for an animation frame. The animator's frame
 * counter runs one ahead of the cell on screen after a step has shown it, which explains several
 * of the expected numbers.
 */
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "TestPaths.h"
#include "audio/Audio.h"
#include "audio/SoundC.h"
#include "core/Model.h"
#include "render/AnimatorC.h"
#include "support/LogCapture.h"

#include "VisualTest.h"

namespace {

// A 4 x 2 sheet, cell k of 4 x 4 pixels filled with the colour (k * 30, 255 - k * 30, 0).
void WriteSheet(const std::string& path)
{
    std::vector<std::uint8_t> pixels;
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 16; ++x) {
            // Cells count along the row first: pixel (9, 5) lies in column 2 of row 1, so it is
            // cell 6 and gets (180, 75, 0). The last cell, 7, reaches 210, so the products fit in
            // a byte.
            int cell = (y / 4) * 4 + x / 4;
            pixels.insert(pixels.end(), {std::uint8_t(cell * 30), std::uint8_t(255 - cell * 30), 0, 255});
        }
    WritePng(path, 16, 8, pixels);
}

std::string SheetSprite() { return "<Mesh>" + Group("strings", "<Texture>Sprites/sheet.png</Texture>") +
                              Group("vec2ds", "<Size x=\"40\" y=\"40\"/>") + "</Mesh>"; }

// The first argument lands inside the "ints" group, while the second must already be complete
// groups, since it is appended beside it.
std::string AnimatorXml(const std::string& ints, const std::string& rest = "")
{
    return "<Animator>" + Group("ints", ints) + rest + "</Animator>";
}

const std::string kSheet = "<Columns>4</Columns><Rows>2</Rows><Number_Of_Frames>8</Number_Of_Frames>"
                           "<Frame_Time>5</Frame_Time>";

} // namespace

class AnimatorTest : public VisualTest {
protected:
    AnimatorC& Animate(const std::string& ints, const std::string& rest = "")
    {
        // The files are written before the spawn so that they exist when the sprite asks for them.
        WriteSheet("Sprites/sheet.png");
        WriteSheet("Sprites/a.png");
        WriteSheet("Sprites/b.png");
        // The animator belongs to the spawned entity, so the reference is good only while that
        // entity lives.
        return *Spawn(Vector2D(), SheetSprite() + AnimatorXml(ints, rest)).GetComponent<AnimatorC>();
    }
    // Reads the most recently spawned entity, so a second Animate call changes which sprite this
    // reports.
    Vector2D Offset() { return entities.back()->GetComponent<MeshC>()->GetMesh().uvOffset; }
};

TEST_F(AnimatorTest, SheetShowsTheRightCellOnScreenEachFrame)
{
    AnimatorC& animator = Animate(kSheet);
    FinishLoads();
    for (int frame = 0; frame < 10; ++frame) {
        Step(5);
        // Ten frames on eight cells also test the wrap: frame 9 shows cell 1. Cell 6 is column 2
        // of row 1, giving the offset (0.5, 0.5).
        int cell = frame % 8;
        EXPECT_FLOAT_EQ(Offset().x, 0.25f * float(cell % 4)) << frame;
        EXPECT_FLOAT_EQ(Offset().y, 0.5f * float(cell / 4)) << frame;
        DrawScene();
        Rgba shown = At(0.0f, 0.0f);
        // Neighbouring cells differ by 30 in both channels, so a tolerance of 6 cannot let the
        // wrong cell pass.
        EXPECT_NEAR(shown[0], cell * 30, 6) << "frame " << frame;
        EXPECT_NEAR(shown[1], 255 - cell * 30, 6) << "frame " << frame;
    }
    // Cell 1 is on screen after the tenth round, and the counter already stands at the next frame.
    EXPECT_EQ(animator.GetCurrentFrame(), 2);
}

TEST_F(AnimatorTest, FrameCountBelowTheGridWarnsAndZeroGridIsIgnored)
{
    struct Case {
        std::string ints;
        bool warns;
        bool errors;
    };
    // On a 4 x 2 grid, 4 frames leave the whole second row unused and are expected to warn, while
    // 5 reach into that row and are not. The last case combines a zero grid with a state and a
    // sheet that do not exist: it must log an error and still leave finite offsets.
    const Case cases[] = {
        {"<Columns>4</Columns><Rows>2</Rows><Number_Of_Frames>4</Number_Of_Frames>", true, false},
        {"<Columns>4</Columns><Rows>2</Rows><Number_Of_Frames>5</Number_Of_Frames>", false, false},
        {"<Columns>0</Columns><Rows>0</Rows><Number_Of_Frames>0</Number_Of_Frames><Frame_Time>1</Frame_Time>"
         "<Default_State>7</Default_State><Current_Spritesheet>3</Current_Spritesheet>",
         false, true},
    };
    for (const Case& c : cases) {
        // Created anew for each case, and before the spawn, so messages logged while the animator
        // loads are caught and do not carry over to the next case.
        LogCapture log;
        Animate(c.ints, Group("vecints", "<States><Item>0</Item></States>"));
        Step(3);
        bool warned = false;
        for (const std::string& line : log.Lines())
            warned |= line.find("Number of frames doesn't match columns x rows!") != std::string::npos;
        EXPECT_EQ(warned, c.warns) << c.ints;
        EXPECT_EQ(!log.ErrorLines().empty(), c.errors) << c.ints;
        EXPECT_TRUE(std::isfinite(Offset().x) && std::isfinite(Offset().y)) << c.ints;
    }
}

TEST_F(AnimatorTest, StatesLoopTheirFramesWithSpecialTimes)
{
    // Each state starts at its listed frame and ends before the next one's, so state 1 holds
    // frames 4 and 5. The special state time gives state 1 ten steps per frame instead of 3, and
    // the special frame time then cuts frame 5 to two.
    AnimatorC& animator = Animate("<Number_Of_Frames>10</Number_Of_Frames><Columns>10</Columns>"
                                  "<Default_State>1</Default_State><Frame_Time>3</Frame_Time>",
                                  Group("vecints", "<States><Item>0</Item><Item>4</Item><Item>6</Item></States>") +
                                      Group("vecvec2ds", "<Special_State_Times><Item x=\"1\" y=\"10\"/>"
                                                         "</Special_State_Times><Special_Frame_Times>"
                                                         "<Item x=\"5\" y=\"2\"/></Special_Frame_Times>"));
    // The default state shows at once, before any step: frame 4 of 10 columns is offset 0.4, with
    // the counter already at 5.
    EXPECT_FLOAT_EQ(Offset().x, 0.4f);
    EXPECT_EQ(animator.GetCurrentFrame(), 5);
    Step(9);
    EXPECT_FLOAT_EQ(Offset().x, 0.4f);
    Step(1);  // frame 4 lasted 10 steps
    EXPECT_FLOAT_EQ(Offset().x, 0.5f);
    Step(2);  // frame 5 lasts 2, then the state wraps to frame 4
    EXPECT_FLOAT_EQ(Offset().x, 0.4f);
}

TEST_F(AnimatorTest, PersistentStateRefusesUnforcedChanges)
{
    AnimatorC& animator =
        Animate("<Number_Of_Frames>8</Number_Of_Frames><Persistent_State>0</Persistent_State>",
                Group("vecints", "<States><Item>0</Item><Item>4</Item><Item>6</Item></States>"));
    // State 0 is persistent, so a change gets through only when forced.
    animator.Change_State(1, false);
    EXPECT_EQ(animator.GetCurrentState(), 0);
    animator.Change_State(1, true);
    EXPECT_EQ(animator.GetCurrentState(), 1);
    animator.Change_State(1, true);
    // There are three states, so index 9 is refused even when forced, and the animator stays in
    // state 1 at its first frame, 4.
    animator.Change_State(9, true);
    EXPECT_EQ(animator.GetCurrentState(), 1);
    EXPECT_EQ(animator.GetCurrentFrame(), 4);
}

TEST_F(AnimatorTest, OneShotStateFinishesOnceThenAQueuedStateLoops)
{
    AnimatorC& animator = Animate("<Number_Of_Frames>8</Number_Of_Frames><Columns>8</Columns>"
                                  "<Frame_Time>1</Frame_Time>",
                                  Group("vecints", "<States><Item>0</Item><Item>2</Item><Item>6</Item></States>"));
    int finishes = 0;
    animator.SetOnFinish([&] { ++finishes; });
    // State 0 has two frames of one step each, so it finishes within two steps and hands over to
    // state 2, whose first frame, 6 of 8, gives the offset below.
    animator.PlayOnceThen(2);
    Step(2);  // frames 0 and 1 of state 0 ... then state 2 begins in the same step
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(animator.GetCurrentState(), 2);
    EXPECT_FLOAT_EQ(Offset().x, 6.0f / 8.0f);
    // Four steps take the two frames of state 2 round twice. A looping state does not count as
    // finishing, so the total stays at 1.
    Step(4);
    EXPECT_EQ(finishes, 1);
    EXPECT_FALSE(animator.IsFinished());

    // Without the loop, state 2 ends at its last frame: it calls the handler, pauses, and holds
    // its offset however many steps follow.
    animator.Stop_Loop();
    animator.SetOnFinish([&] { ++finishes; });
    Step(4);
    EXPECT_TRUE(animator.IsFinished());
    EXPECT_TRUE(animator.IsPaused());
    EXPECT_EQ(finishes, 2);
    Vector2D held = Offset();
    Step(5);
    EXPECT_FLOAT_EQ(Offset().x, held.x);
}

TEST_F(AnimatorTest, DestroyWhenFinishedDestroysInPlayButNotInTheEditor)
{
    const std::string ints = "<Number_Of_Frames>2</Number_Of_Frames><Frame_Time>1</Frame_Time>";
    const std::string bools = Group("bools", "<Destroy_When_Finish>true</Destroy_When_Finish>");
    Animate(ints, bools);
    Step(3);
    // Checked before the second Animate call, after which the last entity is a different one.
    EXPECT_TRUE(entities.back()->IsDestroyed());
    AnimatorC& edited = Animate(ints, bools);
    // DebugDraw alone advances the animation here, with no Step. It reaches its end in the same
    // way, but the entity must survive.
    for (int i = 0; i < 3; ++i)
        edited.DebugDraw();
    EXPECT_FALSE(entities.back()->IsDestroyed());
    EXPECT_TRUE(edited.IsFinished());
}

TEST_F(AnimatorTest, StateOnASecondSheetSwitchesTextureAndGrid)
{
    // Frame numbers run on across the sheets: the first, 4 x 2, holds frames 0 to 7 and the
    // second, 2 x 2, holds 8 to 11. Frame 9 is therefore cell 1 of the second sheet, column 1 of
    // row 0, with the offset (0.5, 0).
    AnimatorC& animator = Animate("<Number_Of_Frames>12</Number_Of_Frames><Columns>4</Columns><Rows>2</Rows>",
                                  Group("vecints", "<States><Item>0</Item><Item>9</Item></States>") +
                                      Group("vecstrings", "<Spritesheets><Item>Sprites/a.png</Item>"
                                                          "<Item>Sprites/b.png</Item></Spritesheets>") +
                                      Group("vecvec2ds", "<Spritesheet_Col_Rows><Item x=\"4\" y=\"2\"/>"
                                                         "<Item x=\"2\" y=\"2\"/></Spritesheet_Col_Rows>"));
    animator.Change_State(1, true);
    const Mesh& mesh = entities.back()->GetComponent<MeshC>()->GetMesh();
    EXPECT_EQ(animator.GetCurrentSheet(), 1);
    EXPECT_EQ(mesh.textureName, "Sprites/b.png");
    EXPECT_FLOAT_EQ(mesh.uvScale.x, 0.5f);
    EXPECT_FLOAT_EQ(mesh.uvOffset.x, 0.5f);
    EXPECT_FLOAT_EQ(mesh.uvOffset.y, 0.0f);
}

TEST_F(AnimatorTest, CursorStepsThroughItsSheetEveryEightDraws)
{
    const Mesh& cursor = graphics->CursorMesh();
    // The cursor sheet has 5 columns and 4 rows, so one cell spans a fifth of its width and a
    // quarter of its height.
    EXPECT_FLOAT_EQ(cursor.uvScale.x, 0.2f);
    EXPECT_FLOAT_EQ(cursor.uvScale.y, 0.25f);
    for (int i = 0; i < 8 * 7; ++i)
        graphics->DrawCursor();
    // Frame 0 shows after 8 draws, frame 6 after 56: column 1 of row 1.
    EXPECT_FLOAT_EQ(cursor.uvOffset.x, 0.2f);
    EXPECT_FLOAT_EQ(cursor.uvOffset.y, 0.25f);
}

TEST_F(AnimatorTest, CursorDrawsOneCellOfItsSheet)
{
    // A 5 x 4 sheet of 250-pixel cells, each white inside a red border: the sheet's middle lies on a
    // border, any cell's middle is white.
    constexpr int kCell = 250;
    std::vector<std::uint8_t> pixels;
    for (int y = 0; y < 4 * kCell; ++y)
        for (int x = 0; x < 5 * kCell; ++x) {
            // Keeps the pixels less than 62 from the cell's centre, that is 64 to 186 on both
            // axes. The sheet's middle, (625, 500), falls on row 0 of a cell and is red.
            const bool inside = std::abs(x % kCell - kCell / 2) < kCell / 4 && std::abs(y % kCell - kCell / 2) < kCell / 4;
            const Rgba& color = inside ? White : Red;
            pixels.insert(pixels.end(), color.begin(), color.end());
        }
    WritePng("Sprites/assets/mouse_anim_cut.png", 5 * kCell, 4 * kCell, pixels);
    // The old renderer goes first so that two never exist together, and the new one is built after
    // the sheet was written so that it finds the file.
    graphics.reset();
    graphics = std::make_unique<Graphics>(scene.host);

    glViewport(0, 0, static_cast<int>(scene.host.windowSize.x), static_cast<int>(scene.host.windowSize.y));
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    graphics->DrawCursor();
    // Drawing the whole sheet instead of one cell would put the red border at this point.
    const Vector2D middle = graphics->CursorMesh().GetPosition();
    EXPECT_COLOR(At(middle.x, middle.y), White);
}

TEST_F(AnimatorTest, SynchronisedLoopStartsAsTheAnimationReachesItsFrame)
{
    std::filesystem::create_directories("Sounds");
    // The sound is copied into the working directory because the XML names it by a relative path.
    std::filesystem::copy_file(SourceDir() + "/game/Sounds/Loop_Hum.ogg", "Sounds/Loop_Hum.ogg");
    Audio& audio = Model::Instance()->GetAudio();
    audio.Init();
    const std::string sound =
        "<Sound>" + Group("bools", "<AnimSync_Mode>true</AnimSync_Mode>") +
        Group("soundstructs", "<LoopingSFXs size=\"1\"><Item0><strings><Filename>Sounds/Loop_Hum.ogg</Filename>"
                              "</strings></Item0></LoopingSFXs>") +
        Group("animSyncs", "<AnimSync size=\"1\"><Item0 sound_id=\"0\" frame=\"3\"/></AnimSync>") + "</Sound>";
    WriteSheet("Sprites/sheet.png");
    Entity& entity = Spawn(Vector2D(), SheetSprite() + AnimatorXml(kSheet) + sound);
    // The loop is requested at the start but has to stay silent until the animation reaches its
    // frame.
    entity.GetComponent<SoundC>()->PlayLSFX(0, false);
    Step(10);  // frames 0 and 1 shown
    EXPECT_EQ(audio.GetLSFXVolume("Sounds/Loop_Hum.ogg"), 0.0f);
    Step(5);  // frame 2 shown, the counter reaches 3
    EXPECT_GT(audio.GetLSFXVolume("Sounds/Loop_Hum.ogg"), 0.0f);
    audio.StopLSFX("Sounds/Loop_Hum.ogg");
    // The audio object belongs to the Model singleton and outlives the test, so the loop is
    // stopped and the entities that use it are destroyed before the sounds are unloaded.
    entities.clear();
    audio.UnloadAll();
}
