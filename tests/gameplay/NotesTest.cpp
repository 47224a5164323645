/*
 * Tests the text box that shows notes and dialogue, driven through whole levels with scripted
 * input. A typical test builds a TextBoxLevel from XML, hands the box its pages with SetLines or
 * LoadFile, opens it with an open request and then steps frames or taps keys. The results are read
 * from the box's NoteReveal, from the text entries in its font and from the pause flag.
 * Configuration, input and pause state sit in the Model singleton and are shared between tests, so
 * the fixture resets the input device and ScopedLetterInterval puts back the letter interval.
 */
#include <filesystem>

#include "TestPaths.h"
#include "ControllerXml.h"
#include "GameplayFiles.h"
#include "TextBoxLevel.h"
#include "core/Model.h"
#include "gameplay/InteractableC.h"
#include "gameplay/NotesC.h"
#include "audio/Audio.h"
#include "render/Camera.h"
#include "render/Font.h"
#include "render/MeshC.h"
#include "render/TextC.h"
#include "platform/KeyboardState.h"
#include "support/LogCapture.h"
#include "support/TextFile.h"
#include "world/EntityList.h"

namespace {

using gameplay_xml::Gridbox;
using gameplay_xml::Identified;

// The configured letter interval for the life of a test.
class ScopedLetterInterval {
public:
    explicit ScopedLetterInterval(float seconds) : saved_(Config().letterInterval) {
        Config().letterInterval = seconds;
    }
    ~ScopedLetterInterval() { Config().letterInterval = saved_; }

private:
    static ConfigData& Config() { return Model::Instance()->GetConfig(); }
    float saved_;
};

// The notes fields of the tests: a letter rate, a continue flash every fourth step, lines as long
// as 0.9 window widths, and further vec2ds fields.
std::string NotesFields(float lettersPerSecond, const std::string& vec2ds = "") {
    // The flash time of 0.06 s lies between three steps of 1/60 s (0.05 s) and four (0.067 s),
    // hence every fourth step.
    return Fields("floats", "<Letter_per_Seconds>" + std::to_string(lettersPerSecond) +
                                "</Letter_per_Seconds><ContFlashTimer>0.06</ContFlashTimer>") +
           Fields("vec2ds", "<WrapPosition x=\"0.9\" y=\"0\"/>" + vec2ds);
}

// The sender is the component that asked for the box; a TextC passed here has its own text hidden
// when the box opens.
ComponentMessage OpenRequest(Component* sender = nullptr) { return ComponentMessage{NotesC::kOpenRequest, 1, sender}; }

bool Paused() { return Model::Instance()->IsPaused(); }

class Notes : public ::testing::Test {
protected:
    NotesC& Box(TextBoxLevel& level) { return level.Get<NotesC>("Text_Window_S"); }

    static void SetUpTestSuite() { Model::Instance()->GetAudio().Init(); }
    // The last input device decides which prompts a page shows, so each test starts and ends with
    // the keyboard.
    void SetUp() override { Model::Instance()->GetInput().SetLastInputWasGamePad(false); }
    void TearDown() override { Model::Instance()->GetInput().SetLastInputWasGamePad(false); }
};

} // namespace

// Three limits work together: the budget that grows by the letter rate, the configured interval,
// and one letter per step. 23 steps at 25 letters a second give 23 / 60 * 25 = 9.58, so 9 letters;
// 40 steps with one letter in every four give 10. An interval of 0.001 s is shorter than a step
// and holds nothing back.
TEST_F(Notes, LettersFollowTheLetterBudgetAndTheLetterIntervalAtMostOnePerStep) {
    struct Case {
        const char* name;
        float letterInterval;
        float lettersPerSecond;
        int frames;
        std::size_t letters;
    };
    const Case cases[] = {
        // 25 letters a second: one every 2.4 steps of 1/60 s.
        {"letter budget", 0.001f, 25.0f, 23, 9},
        // Ten letters' budget per step still reveals one letter a step.
        {"one per step", 0.001f, 600.0f, 12, 12},
        // The 0.06 s interval lets a letter through every fourth step.
        {"letter interval", 0.06f, 600.0f, 40, 10},
    };
    for (const Case& c : cases) {
        ScopedLetterInterval interval(c.letterInterval);
        TextBoxLevel level(PlayerObject(TextBoxLevel::kPlayerCell) + TextBoxObject(TextBoxLevel::kBoxCell,
                                                                                   "Sprites/gridbox.png",
                                                                                   NotesFields(c.lettersPerSecond)));
        NotesC& box = Box(level);
        box.SetLines({"abcdefghijklmnopqrstuvwxyz"});
        box.Open(OpenRequest(), true);
        level.Frame(c.frames);
        EXPECT_EQ(box.GetReveal().Shown(), c.letters) << c.name;
        // The revealed letters must also reach the font's text entry, not just the NoteReveal.
        EXPECT_EQ(box.GetFont()->GetText(box.LineTextIds()[0]).text,
                  std::string("abcdefghijklmnopqrstuvwxyz", c.letters))
            << c.name;
    }
}

TEST_F(Notes, OpenBoxPausesTheGameButKeepsRevealing) {
    ScopedLetterInterval interval(0.001f);
    // A talking character right of the player turns to face it in every step the game runs.
    const std::string character =
        Gridbox(TextBoxLevel::kObjectCell + 2 * 80,
                Identified("Character") + "<Mesh>" + Fields("strings", "<Texture>Sprites/gridbox.png</Texture>") +
                    "</Mesh><Interact>" + Fields("bools", "<Is_NPC>true</Is_NPC><Follow_Player>true</Follow_Player>") +
                    "</Interact>");
    TextBoxLevel level(PlayerObject(TextBoxLevel::kObjectCell) + character +
                       TextBoxObject(TextBoxLevel::kBoxCell, "Sprites/gridbox.png", NotesFields(600.0f)));
    NotesC& box = Box(level);
    MeshC& characterMesh = level.Get<MeshC>("Character");
    level.Frame();
    ASSERT_TRUE(characterMesh.IsFacingLeft());
    // Now it faces away from the player; a single running step would make it face left again.
    characterMesh.Flip_Mesh();

    box.SetLines({"The lamp is out."});
    box.Open(OpenRequest(), true);
    EXPECT_TRUE(box.IsOpen());
    EXPECT_TRUE(Paused());
    EXPECT_EQ(box.GetOwner()->GetComponent<MeshC>()->GetMesh().tint.w, 1.0f);
    level.Frame(5);
    // At 600 letters a second each of the five steps reveals one letter, although the game is
    // paused.
    EXPECT_EQ(box.GetReveal().Shown(), 5u);
    EXPECT_FALSE(characterMesh.IsFacingLeft());
    EXPECT_TRUE(Paused());
}

// Opening pauses the game even here, where no player could turn the page or close the box. The
// steps that follow lift the pause again and reveal nothing, while the box itself stays open.
TEST_F(Notes, WithoutAPlayerInTheSceneTheGameRunsOnAndNothingIsRevealed) {
    ScopedLetterInterval interval(0.001f);
    TextBoxLevel level(TextBoxObject(TextBoxLevel::kBoxCell, "Sprites/gridbox.png", NotesFields(600.0f)));
    NotesC& box = Box(level);
    box.SetLines({"Nobody reads this."});
    box.Open(OpenRequest(), true);
    ASSERT_TRUE(Paused());
    level.Frame(4);
    EXPECT_FALSE(Paused());
    EXPECT_EQ(box.GetReveal().Shown(), 0u);
    EXPECT_TRUE(box.IsOpen());
}

// The box needs both the right message code and either a page or picture mode. A refused request
// must leave no trace: no pause, and a sprite that stays transparent (tint.w 0).
TEST_F(Notes, OpensOnlyForTheOpenRequestAndOnlyWithSomethingToShow) {
    struct Case {
        const char* name;
        int code;
        std::vector<std::string> lines;
        bool pictureOnly;
        bool opens;
    };
    const Case cases[] = {
        {"a page", NotesC::kOpenRequest, {"Page"}, false, true},
        {"another message code", 1, {"Page"}, false, false},
        {"nothing to show", NotesC::kOpenRequest, {}, false, false},
        {"a picture needs no text", NotesC::kOpenRequest, {}, true, true},
    };
    for (const Case& c : cases) {
        TextBoxLevel level(PlayerObject(TextBoxLevel::kPlayerCell) +
                           TextBoxObject(TextBoxLevel::kBoxCell, "Sprites/gridbox.png", NotesFields(30.0f)));
        NotesC& box = Box(level);
        box.SetLines(c.lines);
        if (c.pictureOnly) {
            box.SetPictureOnly();
        }
        box.Open(ComponentMessage{c.code, 1, nullptr}, true);
        EXPECT_EQ(box.IsOpen(), c.opens) << c.name;
        // The second case expects a running game right after a box was open in the first, so the
        // pause must not outlive its level.
        EXPECT_EQ(Paused(), c.opens) << c.name;
        EXPECT_EQ(box.GetOwner()->GetComponent<MeshC>()->GetMesh().tint.w, c.opens ? 1.0f : 0.0f) << c.name;
    }
}

// The first string becomes the current page and the rest wait in the queue. Prompt names in angle
// brackets are replaced when the pages are set, so the input device has to be chosen before
// SetLines; a new call also drops the queue left by the previous one.
TEST_F(Notes, PagesComeFromTheListWithThePromptsOfTheLastInput) {
    TextBoxLevel level(PlayerObject(TextBoxLevel::kPlayerCell) +
                       TextBoxObject(TextBoxLevel::kBoxCell, "Sprites/gridbox.png", NotesFields(30.0f)));
    NotesC& box = Box(level);
    box.SetLines({"Press <INTERACT> to read.", "<THROW> throws, <AIM> aims, <SWITCH> switches."});
    EXPECT_EQ(box.GetReveal().Page(), "Press E to read.");
    EXPECT_EQ(box.QueuedPages(), (std::vector<std::string>{"LEFT CLICK throws, the MOUSE aims, TAB switches."}));
    Model::Instance()->GetInput().SetLastInputWasGamePad(true);
    box.SetLines({"Press <INTERACT> to read."});
    EXPECT_EQ(box.GetReveal().Page(), "Press A to read.");
    EXPECT_TRUE(box.QueuedPages().empty());
}

// Each line of the file ends in a single line break on the page, including the last, and Windows
// line ends lose their carriage return. Loading also throws away pages queued earlier.
TEST_F(Notes, TextFileBecomesOnePageReadLineByLine) {
    TextBoxLevel level(PlayerObject(TextBoxLevel::kPlayerCell) +
                       TextBoxObject(TextBoxLevel::kBoxCell, "Sprites/gridbox.png", NotesFields(30.0f)));
    std::filesystem::create_directories("Notes");
    std::filesystem::copy_file(SourceDir() + "/tests/gameplay/data/keeper_note.txt", "Notes/keeper_note.txt");
    WriteTextFile("Notes/windows_note.txt", "First line\r\nSecond line\r\n");
    NotesC& box = Box(level);
    box.SetLines({"Queued page"});

    box.LoadFile("Notes/keeper_note.txt");
    EXPECT_EQ(box.GetReveal().Page(), "Day 12.\nThe keeper left the lamp burning.\nPress E to light it.\n");
    EXPECT_EQ(box.QueuedPages().size(), 0u);
    box.LoadFile("Notes/windows_note.txt");
    EXPECT_EQ(box.GetReveal().Page(), "First line\nSecond line\n");

    // Capturing starts after the successful loads. A missing file is silent, a path that leads out
    // of the game folder is refused with a log line, and both leave an empty page, with which the
    // box does not open.
    LogCapture log;
    box.LoadFile("Notes/missing.txt");
    EXPECT_EQ(box.GetReveal().Page(), "");
    EXPECT_TRUE(log.ErrorLines().empty());
    box.LoadFile("../keeper_note.txt");
    EXPECT_EQ(box.GetReveal().Page(), "");
    EXPECT_EQ(log.CountContaining("Note file outside the game folder refused: ../keeper_note.txt"), 1);
    box.Open(OpenRequest(), true);
    EXPECT_FALSE(box.IsOpen());

    box.LoadFile("Notes/keeper_note.txt");
    box.Open(OpenRequest(), true);
    ASSERT_TRUE(box.IsOpen());
    // While the box is open a load leaves the page as it is, so the text being read does not
    // change under the player.
    box.LoadFile("Notes/windows_note.txt");
    EXPECT_EQ(box.GetReveal().Page().substr(0, 7), "Day 12.");
}

// The marker is the second frame of a two-column sprite sheet, recognised by a uvOffset.x of 0.5.
// A leading dot in the page keeps it from flashing.
TEST_F(Notes, ContinueMarkerFlashesOnceThePageIsShownUnlessItStartsWithADot) {
    ScopedLetterInterval interval(0.001f);
    const std::string animator = "<Animator>" +
                                 Fields("ints", "<Columns>2</Columns><Number_Of_Frames>2</Number_Of_Frames>"
                                                "<Persistent_State>-1</Persistent_State>") +
                                 Fields("vecints", "<States size=\"1\"><Item0>0</Item0></States>") + "</Animator>";
    for (const std::string& page : {std::string("Go on"), std::string(".Go on")}) {
        TextBoxLevel level(
            PlayerObject(TextBoxLevel::kPlayerCell) +
            Gridbox(TextBoxLevel::kBoxCell, Identified("Text_Window_S") + "<Mesh>" +
                                                Fields("strings", "<Texture>Sprites/gridbox.png</Texture>") +
                                                "</Mesh>" + animator + "<Notes>" + NotesFields(600.0f) + "</Notes>"));
        NotesC& box = Box(level);
        const Mesh& sprite = level.Get<MeshC>("Text_Window_S").GetMesh();
        box.SetLines({page});
        box.Open(OpenRequest(), true);
        level.RevealPage(box);
        int markerShown = 0;
        for (int frame = 0; frame < 24; ++frame) {
            level.Frame();
            markerShown += sprite.uvOffset.x == 0.5f;
        }
        // Every fourth step the marker switches frame, to 0 first: frame 1 shows in frames 8 to 11,
        // 16 to 19 and 24.
        EXPECT_EQ(markerShown, page.front() != '.' ? 9 : 0) << page;
    }
}

TEST_F(Notes, BoxStaysAtTheCameraAndItsSenderTextIsHidden) {
    TextBoxLevel level(PlayerObject(TextBoxLevel::kPlayerCell) +
                       TextBoxObject(TextBoxLevel::kBoxCell, "Sprites/gridbox.png",
                                     NotesFields(30.0f, "<Offset x=\"0.1\" y=\"-0.1\"/>")) +
                       Gridbox(TextBoxLevel::kObjectCell,
                               Identified("Sign") + "<Text>" +
                                   Fields("strings", "<Display_Text>Read me</Display_Text>") +
                                   Fields("vec3ds", "<Color x=\"1\" y=\"1\" z=\"1\" w=\"1\"/>") + "</Text>"));
    NotesC& box = Box(level);
    TextC& sign = level.Get<TextC>("Sign");
    Camera& camera = *level.List().GetCamera();
    camera.position = Vector2D(0.3f, 0.2f);
    box.SetLines({"Page"});
    box.Open(OpenRequest(&sign), true);
    EXPECT_EQ(sign.color.w, 0.0f);
    EXPECT_EQ(sign.GetFont()->GetText(sign.GetTextId()).color.a, 0);
    // The camera moves after the opening: the box has to follow to x = -0.2 + 0.45 = 0.25, while a
    // place fixed at the opening would be 0.3 + 0.45 = 0.75.
    camera.position = Vector2D(-0.2f, 0.1f);
    level.Frame();
    const Vector2D position = box.GetOwner()->GetComponent<MeshC>()->GetMesh().GetPosition();
    EXPECT_FLOAT_EQ(position.x, -0.2f + 0.45f);
    EXPECT_FLOAT_EQ(position.y, 0.1f - 0.45f);
}

// One press does three jobs depending on the state: it completes a page that is still appearing,
// turns a complete one, and closes the box after the last.
TEST_F(Notes, InteractWhileLettersAppearShowsThePageAndTheNextPressTurnsIt) {
    ScopedLetterInterval interval(0.001f);
    TextBoxLevel level(PlayerObject(TextBoxLevel::kPlayerCell) +
                       TextBoxObject(TextBoxLevel::kBoxCell, "Sprites/gridbox.png", NotesFields(25.0f)));
    NotesC& box = Box(level);
    const auto lineText = [&] { return box.GetFont()->GetText(box.LineTextIds()[0]).text; };
    box.SetLines({"The keeper is gone.", "Gone where?"});
    box.Open(OpenRequest(), true);
    // Six steps at 25 letters a second bring 2.5 letters, so two are shown and the page is far
    // from complete.
    level.Frame(6);
    ASSERT_GT(box.GetReveal().Shown(), 0u);

    // The press only notes the skip; the letters follow in the next step.
    level.Tap(TextBoxLevel::kInteractKey);
    EXPECT_FALSE(box.GetReveal().IsComplete());
    level.Frame();
    EXPECT_TRUE(box.GetReveal().IsComplete());
    EXPECT_EQ(lineText(), "The keeper is gone.");

    level.Tap(TextBoxLevel::kLeftMouse);
    EXPECT_EQ(box.GetReveal().Page(), "Gone where?");
    EXPECT_EQ(box.GetReveal().Shown(), 0u);
    EXPECT_EQ(lineText(), "");
    EXPECT_TRUE(box.IsOpen());
    EXPECT_TRUE(Paused());

    level.RevealPage(box);
    level.Tap(TextBoxLevel::kInteractKey);
    EXPECT_FALSE(box.IsOpen());
    EXPECT_FALSE(Paused());
    // Closing clears the page and its text entry and makes the sprite transparent.
    EXPECT_EQ(box.GetReveal().Page(), "");
    EXPECT_EQ(lineText(), "");
    EXPECT_EQ(box.GetOwner()->GetComponent<MeshC>()->GetMesh().tint.w, 0.0f);
}

// A skip reveals the rest of a page at once, several display lines in one step: each stands a
// line below the one before, in the text colour.
TEST_F(Notes, ASkipOverSeveralLinesPutsEachInItsRow) {
    ScopedLetterInterval interval(0.001f);
    const std::string fields = Fields("floats", "<Letter_per_Seconds>25</Letter_per_Seconds><FontLength>20</FontLength>"
                                                "<TextColorGreen>0.5</TextColorGreen>") +
                               Fields("vec2ds", "<WrapPosition x=\"0.5\" y=\"0\"/><TextMargin x=\"0\" y=\"-20\"/>");
    TextBoxLevel level(PlayerObject(TextBoxLevel::kPlayerCell) +
                       TextBoxObject(TextBoxLevel::kBoxCell, "Sprites/gridbox.png", fields));
    NotesC& box = Box(level);
    box.SetLines({"one two three four five six seven eight nine ten eleven twelve"});
    box.Open(OpenRequest(), true);
    // A press skips only once a letter is shown. At 25 letters a second the first is due at the
    // third step, so these two alone show none and the tap's own steps have to bring it.
    level.Frame(2);
    level.Tap(TextBoxLevel::kInteractKey);
    level.Frame();
    ASSERT_TRUE(box.GetReveal().IsComplete());
    // At least three lines are needed, or the loop below would check too little.
    ASSERT_GE(box.GetReveal().CurrentLine(), 2u);
    const TextEntry& first = box.GetFont()->GetText(box.LineTextIds()[0]);
    for (std::size_t i = 1; i <= box.GetReveal().CurrentLine(); ++i) {
        const TextEntry& line = box.GetFont()->GetText(box.LineTextIds()[i]);
        EXPECT_FLOAT_EQ(line.x, first.x) << i;
        EXPECT_FLOAT_EQ(line.y, first.y - 20.0f * static_cast<float>(i)) << i;
        EXPECT_EQ(line.color.g, first.color.g) << i;
        EXPECT_EQ(line.color.a, 255) << i;
    }
    // The colour 0.5 * 255 = 127.5 is cut to the whole number 127, not rounded up.
    EXPECT_EQ(first.color.g, 127);
}

// At 2 letters a second the first letter takes 30 steps, so the tap comes before it. A skip would
// show all of the page at once, so a count of 0 proves the press was ignored. The second run gives
// the player no controller, which also keeps the press from having an effect.
TEST_F(Notes, PressBeforeTheFirstLetterOrWithoutAControllerDoesNothing) {
    ScopedLetterInterval interval(0.001f);
    for (bool controller : {true, false}) {
        const std::string player = controller ? PlayerObject(TextBoxLevel::kPlayerCell)
                                              : Gridbox(TextBoxLevel::kPlayerCell, Identified("Player") + "<Player/>");
        TextBoxLevel level(player + TextBoxObject(TextBoxLevel::kBoxCell, "Sprites/gridbox.png", NotesFields(2.0f)));
        NotesC& box = Box(level);
        box.SetLines({"Slow words"});
        box.Open(OpenRequest(), true);
        level.Tap(TextBoxLevel::kInteractKey);
        level.Frame();
        EXPECT_EQ(box.GetReveal().Shown(), 0u) << controller;
        EXPECT_TRUE(box.IsOpen()) << controller;
    }
}

// Closing the box ends talk mode, so a caller has to set it again before each opening that needs
// it.
TEST_F(Notes, TalkModeLastsOneOpening) {
    ScopedLetterInterval interval(0.001f);
    TextBoxLevel level(PlayerObject(TextBoxLevel::kPlayerCell) +
                       TextBoxObject(TextBoxLevel::kBoxCell, "Sprites/gridbox.png", NotesFields(600.0f)));
    NotesC& box = Box(level);
    box.SetLines({"Hm."});
    box.SetTalkMode();
    box.Open(OpenRequest(), true);
    level.RevealPage(box);
    EXPECT_TRUE(box.IsTalking());
    level.Tap(TextBoxLevel::kInteractKey);
    EXPECT_FALSE(box.IsOpen());
    EXPECT_FALSE(box.IsTalking());
}

TEST_F(Notes, ReleaseThatOpensTheBoxDoesNotAlsoTurnItsPage) {
    ScopedLetterInterval interval(0.001f);
    for (bool picture : {true, false}) {
        TextBoxLevel level(PlayerObject(TextBoxLevel::kPlayerCell) +
                           TextBoxObject(TextBoxLevel::kBoxCell, "Sprites/gridbox.png", NotesFields(600.0f)));
        NotesC& box = Box(level);
        if (picture) {
            box.SetPictureOnly();
        } else {
            // A one-letter page is complete after a single step, so if the release were also taken
            // as a press on the box, it would close at once and the check for IsOpen would fail.
            box.SetLines({"!"});
        }
        ScriptedInput::Keys().SetDown(TextBoxLevel::kInteractKey, true);
        level.Frame();
        // The frame of the release: the player opens the box, then the box takes its step.
        ScriptedInput::Keys().SetDown(TextBoxLevel::kInteractKey, false);
        // The frame is spelled out instead of calling level.Frame because Open has to fall between
        // reading the input and updating the entities, as when the player's own step opens the
        // box.
        level.input.Frame();
        box.Open(OpenRequest(), false);
        level.List().Update(0.0f);
        Model::Instance()->GetWindow().AdvanceFrame();
        EXPECT_TRUE(box.GetReveal().IsComplete()) << picture;
        EXPECT_TRUE(box.IsOpen()) << picture;
        level.Tap(TextBoxLevel::kInteractKey);
        EXPECT_FALSE(box.IsOpen()) << picture;
    }
}

TEST_F(Notes, TalkingSoundLoopsWhileLettersAppear) {
    ScopedLetterInterval interval(0.001f);
    const std::string talk = "Sounds/Loop_Hum.ogg";
    const std::string sound = "<Sound><soundstructs><LoopingSFXs size=\"1\"><Item0><floats><Volume>0.8</Volume>"
                              "</floats><strings><Filename>" +
                              talk + "</Filename></strings></Item0></LoopingSFXs></soundstructs></Sound>";
    TextBoxLevel level(
        PlayerObject(TextBoxLevel::kPlayerCell) +
            Gridbox(TextBoxLevel::kBoxCell, Identified("Text_Window_S") + "<Mesh>" +
                                                Fields("strings", "<Texture>Sprites/gridbox.png</Texture>") +
                                                "</Mesh>" + sound + "<Notes>" + NotesFields(30.0f) + "</Notes>"),
        {}, {talk});
    NotesC& box = Box(level);
    // The loop's volume stands for talking: above 0 while letters appear, and 0 once the page is
    // whole.
    const auto talking = [&talk] { return Model::Instance()->GetAudio().GetLSFXVolume(talk) > 0.0f; };
    box.SetLines({"Well met, stranger.", "Mind the dark."});
    box.SetTalkMode();
    box.Open(OpenRequest(), true);
    level.Frame(3);
    EXPECT_TRUE(talking());
    level.RevealPage(box);
    level.Frame(2);
    EXPECT_FALSE(talking());
    level.Tap(TextBoxLevel::kInteractKey);
    EXPECT_TRUE(talking());
    level.Frame(3);
    ASSERT_GT(box.GetReveal().Shown(), 0u);
    // Skipping the letters also ends the talk.
    level.Tap(TextBoxLevel::kInteractKey);
    // Silent already here, although the rest of the page appears only in the next step.
    EXPECT_FALSE(talking());
    level.Frame();
    level.Tap(TextBoxLevel::kInteractKey);
    EXPECT_FALSE(box.IsOpen());
    EXPECT_FALSE(talking());
}
