/*
 * Runs text box and picture note events in a loaded level and checks which box opens, with which
 * pages, picture and scale. The fixture needs a live renderer, since a picture note takes its size
 * from a loaded picture, so it writes the pictures, loads the level and waits for the textures
 * before a test begins. Events reach a box by its entity's ID, or the level's "Text_Window_S" when
 * they name no target. An opened box pauses the game and ignores further events until it is
 * closed, so both states matter between steps.
 */
#include "EventTestSupport.h"

#include "gameplay/NotesC.h"
#include "platform/InputDevices.h"
#include "render/MeshC.h"

namespace {

constexpr float kPixel = 0.007295f; // world units per picture pixel

// Built before the level and freed after it, so that the level's meshes leave a live renderer.
struct TextBoxRenderer {
    TextBoxRenderer() : graphics(scene.host) { graphics.SetCurrentView(0); }
    // Must stay above the graphics member: members are built in the order of declaration, and the
    // graphics object is built from this scene's host.
    RenderScene scene;
    Graphics graphics;
};

std::string TextBox(const std::string& id, const std::string& texture) {
    return IdentifierXml(id) + "<Mesh><strings><Texture>" + texture +
           "</Texture></strings></Mesh><Notes><vec2ds><WrapPosition x=\"0.7\" y=\"0\"/></vec2ds></Notes>";
}

// Writes a list the way the event reader expects it: the size as an attribute, then numbered
// children. "Messages" with "One" and "Two" gives size 2 with Item0 and Item1. The texts go in
// unescaped, so an item must not hold characters that mean something in XML.
std::string TextList(const std::string& name, const std::vector<std::string>& items) {
    std::string xml = "<" + name + " size=\"" + std::to_string(items.size()) + "\">";
    for (std::size_t i = 0; i < items.size(); ++i) {
        xml += "<Item" + std::to_string(i) + ">" + items[i] + "</Item" + std::to_string(i) + ">";
    }
    return xml + "</" + name + ">";
}

// The runner, the level's text box "Text_Window_S", a picture box "Sign" showing a 10 x 10 sprite,
// an entity without a box, and a mesh that has the 40 x 20 and 30 x 60 pictures loaded.
class TextBoxEventRun : private TextBoxRenderer, public LevelEventRun {
protected:
    // The renderer is the first base class, so it exists before the level base is built and
    // outlives it. The pictures have to be on disk before the level that names them is loaded.
    TextBoxEventRun() {
        WriteSolidPng("Sprites/small.png", 10, 10, {255, 255, 255, 255});
        WriteSolidPng("Sprites/keyboard.png", 40, 20, {255, 0, 0, 255});
        WriteSolidPng("Sprites/console.png", 30, 60, {0, 255, 0, 255});
        LoadLevel(Gridbox(60, 40, IdentifierXml("Runner")) +
                  Gridbox(70, 40, TextBox("Text_Window_S", "Sprites/small.png")) +
                  Gridbox(80, 40, TextBox("Sign", "Sprites/small.png")) + Gridbox(90, 40, IdentifierXml("Bare")) +
                  Gridbox(100, 40, "<Mesh><strings><Texture>Sprites/keyboard.png</Texture></strings></Mesh>") +
                  Gridbox(110, 40, "<Mesh><strings><Texture>Sprites/console.png</Texture></strings></Mesh>"));
        // Starting frames moves the loading on. A test that ran while a picture was still in
        // flight could not rely on its size.
        while (graphics.TextureInFlight() != nullptr) {
            graphics.BeginFrame();
        }
        InputDevices::Instance().GamePad().SetScriptedConnected(false);
    }
    // The game pad state and the pause belong to objects shared by the whole program, so they are
    // put back here; otherwise a box left open by one test would leave the next one paused.
    ~TextBoxEventRun() override {
        InputDevices::Instance().GamePad().SetScriptedConnected(false);
        Model::Instance()->SetPaused(false);
    }

    // Dereferences without a check, so the ID must belong to an entity that has the component:
    // "Sign" will do, "Bare" will not.
    NotesC& BoxOf(const char* id) { return *Find(id).GetComponent<NotesC>(); }
    Vector2D ScaleOf(const char* id) { return Find(id).GetComponent<MeshC>()->GetMesh().GetScale(); }
};

void ExpectVector(const Vector2D& actual, const Vector2D& expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-5f) << what;
}

// The box is open as a text box on its first page, the others waiting.
void ExpectPages(const NotesC& box, const std::string& page, const std::vector<std::string>& waiting) {
    EXPECT_TRUE(box.IsOpen());
    EXPECT_FALSE(box.IsPictureOnly());
    EXPECT_EQ(box.GetReveal().Page(), page);
    EXPECT_EQ(box.QueuedPages(), waiting);
}

TEST_F(TextBoxEventRun, CreateTextboxFillsTheLevelsBoxLaysItOutAndOpensIt) {
    EXPECT_EQ(Run("<Create_Textbox><vecstrings>" + TextList("Messages", {"One", "Two"}) +
                  "</vecstrings><vec2ds><Chat_Window_Size x=\"3\" y=\"2\"/><Chat_Offset x=\"0.1\" y=\"0.2\"/>"
                  "<Chat_Text_Offset x=\"5\" y=\"6\"/></vec2ds></Create_Textbox>"),
              1);
    NotesC& box = BoxOf("Text_Window_S");
    ExpectPages(box, "One", {"Two"});
    ExpectVector(ScaleOf("Text_Window_S"), {3.0f, 2.0f}, "window size");
    ExpectVector(box.Offset, {0.1f, 0.2f}, "offset");
    ExpectVector(box.TextOffset, {5.0f, 6.0f}, "text offset");
    // The event gives no wrap position, so the 0.7 from the level's XML has to survive.
    ExpectVector(box.WrapPosition, {0.7f, 0.0f}, "a wrap position of (0, 0) keeps the box's own");
    EXPECT_TRUE(Model::Instance()->IsPaused());
    EXPECT_FALSE(BoxOf("Sign").IsOpen());
}

TEST_F(TextBoxEventRun, AnOpenBoxOrAnEmptyMessageListOpensNothing) {
    // Read before the event runs, to show that an event without a window size leaves the scale
    // alone.
    const Vector2D closedScale = ScaleOf("Text_Window_S");
    EXPECT_EQ(Run("<Create_Textbox/>"), 1);
    EXPECT_FALSE(BoxOf("Text_Window_S").IsOpen());
    ExpectVector(ScaleOf("Text_Window_S"), closedScale, "no window size given");

    Run("<Create_Textbox><vecstrings>" + TextList("Messages", {"One", "Two"}) + "</vecstrings></Create_Textbox>");
    // The second event meets an open box and is dropped as a whole: "Three" neither replaces "One"
    // nor joins the queue behind "Two", and the picture it names is not taken over.
    EXPECT_EQ(Run("<Create_Textbox><vecstrings>" + TextList("Messages", {"Three"}) +
                  "</vecstrings><strings><Notes_Texture_File>Sprites/keyboard.png</Notes_Texture_File></strings>"
                  "</Create_Textbox>"),
              1);
    NotesC& box = BoxOf("Text_Window_S");
    ExpectPages(box, "One", {"Two"});
    EXPECT_NE(box.GetTexture(), "Sprites/keyboard.png");
}

// One event with the pad state it runs under and the picture it should show. The text is only
// borrowed, so the string behind it must live as long as the case; the size is in picture pixels.
struct PictureCase {
    const char* events;
    bool gamePad;
    const char* picture;
    Vector2D pixels;
};

TEST_F(TextBoxEventRun, APictureNoteShowsThePictureAloneAtHalfATilePerPixel) {
    const std::string special = "<Special_Note><strings><TargetID>Sign</TargetID><Keyboard_Note>Sprites/keyboard.png"
                                "</Keyboard_Note><Console_Note>Sprites/console.png</Console_Note></strings>"
                                "</Special_Note>";
    const PictureCase cases[] = {
        {"<Create_Textbox><strings><TargetID>Sign</TargetID><Notes_Texture_File>Sprites/keyboard.png"
         "</Notes_Texture_File></strings></Create_Textbox>",
         false, "Sprites/keyboard.png", {40.0f, 20.0f}},
        {special.c_str(), false, "Sprites/keyboard.png", {40.0f, 20.0f}},
        {special.c_str(), true, "Sprites/console.png", {30.0f, 60.0f}},
    };
    for (const PictureCase& picture : cases) {
        // Set before the run, because the note chooses its picture by whether a pad is connected:
        // the same event shows the keyboard picture without one and the console picture with one.
        InputDevices::Instance().GamePad().SetScriptedConnected(picture.gamePad);
        LogCapture log;
        EXPECT_EQ(Run(picture.events), 1) << picture.events;
        NotesC& sign = BoxOf("Sign");
        EXPECT_TRUE(sign.IsOpen()) << picture.events;
        EXPECT_TRUE(sign.IsPictureOnly()) << picture.events;
        EXPECT_EQ(sign.GetTexture(), picture.picture) << picture.events;
        // The scale follows the picture and not the box's own 10 x 10 sprite: 40 x 20 pixels
        // become about 0.292 x 0.146 world units, and 30 x 60 about 0.219 x 0.438.
        ExpectVector(ScaleOf("Sign"), picture.pixels * kPixel, picture.events);
        EXPECT_FALSE(BoxOf("Text_Window_S").IsOpen()) << picture.events;
        EXPECT_TRUE(log.ErrorLines().empty()) << picture.events;
        sign.SetDisabled(true); // closed again for the next case
    }
}

TEST_F(TextBoxEventRun, ASpecialNoteWithoutItsPictureIsATextBox) {
    // No pad is connected, so the keyboard picture is the one wanted, and it is missing. The
    // console picture is not used in its place; the note falls back to its messages.
    EXPECT_EQ(Run("<Special_Note><vecstrings>" + TextList("Messages", {"Hello"}) +
                  "</vecstrings><strings><TargetID>Sign</TargetID><Console_Note>Sprites/console.png</Console_Note>"
                  "</strings></Special_Note>"),
              1);
    ExpectPages(BoxOf("Sign"), "Hello", {});
}

TEST_F(TextBoxEventRun, AMissingBoxOrTargetSaysSoAndFinishes) {
    // Two different failures: "Nobody" matches no entity, while "Bare" is found but has no box to
    // open.
    ExpectOneLineEach({
        {"<Create_Textbox><strings><TargetID>Nobody</TargetID></strings></Create_Textbox>",
         "ERROR:: Create_Textbox: Object \"Nobody\" not found!"},
        {"<Create_Textbox><strings><TargetID>Bare</TargetID></strings></Create_Textbox>",
         "ERROR:: Create_Textbox: Notes component not found!"},
        {"<Special_Note><strings><TargetID>Nobody</TargetID></strings></Special_Note>",
         "ERROR:: Special_Note: Object \"Nobody\" not found!"},
    });
}

} // namespace
