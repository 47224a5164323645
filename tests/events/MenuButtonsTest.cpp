/*
 * Drives a menu of three buttons by simulated keys and by messages, and reads back which button is
 * selected, which picture it shows and which click list ran. Load builds the menu from level XML;
 * Tap then feeds key states to the input and runs fixed steps, in which the manager moves the
 * selection or confirms it. A confirmed button writes its number to the global variable "Pressed",
 * which the base fixture clears before each test, so 0 means that no list ran. Keys, window and
 * input belong to singletons that outlive a test, so the fixture resets them itself.
 */
#include "EventTestSupport.h"

#include "core/Window.h"
#include "gameplay/ButtonC.h"
#include "gameplay/ButtonManagerC.h"
#include "platform/InputDevices.h"
#include "render/MeshC.h"
#include "world/TransformC.h"

namespace {

// These match the Windows virtual-key codes VK_RETURN, VK_UP and VK_DOWN.
constexpr int kEnter = 0x0D;
constexpr int kUp = 0x26;
constexpr int kDown = 0x28;

std::string MeshXml(const std::string& texture) {
    return "<Mesh><strings><Texture>" + texture + "</Texture></strings></Mesh>";
}

// A button whose click sets the global variable "Pressed" to its number.
std::string ButtonXml(int number, const std::string& texture) {
    // The buttons share one hover picture but have different idle ones, so a mesh's texture name
    // tells whether its button is highlighted. The body neither blocks nor joins the physics.
    return MeshXml(texture) +
           "<Rigidbody><bools><Blocking>false</Blocking><Add_To_Physics>false</Add_To_Physics></bools></Rigidbody>"
           "<Button><strings><Hovered_Texture>Sprites/hover.png</Hovered_Texture></strings><vecEvents>"
           "<Event_System size=\"1\"><Set_Global_Variable><strings><Variable_Name>Pressed</Variable_Name></strings>"
           "<floats><Value>" +
           std::to_string(number) + "</Value></floats></Set_Global_Variable></Event_System></vecEvents></Button>";
}

// Three buttons stacked in one column (numbered 1 to 3 from the top) and the menu's manager.
class MenuButtons : public EventRun {
protected:
    // Puts the shared input into a known state: no key down, the window focused and the edge gate
    // open, whatever an earlier test left behind.
    MenuButtons() {
        InputDevices::Instance().Keys().ReleaseAll();
        window().OnFocus(true);
        input().SetEdgeGate(true);
    }
    // A key left down would carry over into the next test.
    ~MenuButtons() override { InputDevices::Instance().Keys().ReleaseAll(); }

    static Window& window() { return Model::Instance()->GetWindow(); }
    static Input& input() { return Model::Instance()->GetInput(); }

    void Load(const std::string& firstTexture = "Sprites/one.png") {
        // Row 50 is the top of the screen column and row 30 the bottom. The buttons are written in
        // the order of their numbers, which TextureOf relies on.
        const std::string level = "<Root>" + Gridbox(60, 50, ButtonXml(1, firstTexture)) +
                                  Gridbox(60, 40, ButtonXml(2, "Sprites/two.png")) +
                                  Gridbox(60, 30, ButtonXml(3, "Sprites/three.png")) +
                                  Gridbox(2, 2,
                                          MeshXml("Sprites/marker.png") +
                                              "<Sound/><ButtonManager><strings><Assigned_Scene>Main Menu"
                                              "</Assigned_Scene></strings></ButtonManager>") +
                                  "</Root>";
        document.Parse(level.c_str());
        menu.LoadLevel(document);
        menu.SetupComponents();
        // The cast is unchecked, and front() needs a manager in the level; the XML above supplies
        // exactly one.
        manager = static_cast<ButtonManagerC*>(menu.GetComponents(ComponentTypes::ButtonManager).front());
    }

    // One frame with the key tapped (down the frame before), run in `steps` fixed steps of which
    // only the first sees the frame's edges.
    void Tap(int key, int steps = 1) {
        // Each SetDown is followed by an Update before any step runs, so the steps work with the
        // new key state. The extra steps belong to the frame in which the key is up again.
        InputDevices::Instance().Keys().SetDown(key, true);
        input().Update(window(), kStep);
        Steps(1);
        InputDevices::Instance().Keys().SetDown(key, false);
        input().Update(window(), kStep);
        Steps(steps);
    }

    void Steps(int steps) {
        for (int step = 0; step < steps; ++step) {
            // Several fixed steps may share one frame's input. Closing the gate after the first
            // keeps one key press from counting again in the later ones.
            input().SetEdgeGate(step == 0);
            menu.UpdateEntities(kStep);
        }
        // Leaves the gate open for whatever runs next, even after a call with no steps.
        input().SetEdgeGate(true);
    }

    // Takes the number from 1 and turns it into an index, so 3 reads entry 2. This fits only while
    // the three buttons exist: once one is destroyed, the later ones move up.
    const std::string& TextureOf(int number) const {
        return menu.GetComponents(ComponentTypes::Button)[static_cast<std::size_t>(number - 1)]
            ->GetOwner()
            ->GetComponent<MeshC>()
            ->GetMesh()
            .textureName;
    }

    tinyxml2::XMLDocument document;
    EntityList menu;
    // Not owned and null until Load. It must not be used once the manager's entity has been
    // removed from the menu.
    ButtonManagerC* manager = nullptr;
};

// The first checks come before any step, so setup alone has to select the top button and give it
// the hover picture.
TEST_F(MenuButtons, OpensWithTheTopButtonSelectedAndEnterConfirmsIt) {
    Load();
    EXPECT_EQ(manager->GetSelected(), 0);
    EXPECT_EQ(TextureOf(1), "Sprites/hover.png");
    EXPECT_EQ(TextureOf(2), "Sprites/two.png");
    Tap(kEnter);
    EXPECT_EQ(Global().GetGlobalVariable("Pressed"), 1);
}

TEST_F(MenuButtons, KeysMoveOncePerFrameAndWrapAround) {
    Load();
    // Up wraps from 0 to 2. Were the key counted in both steps, the selection would go on to 1.
    Tap(kUp, 2);
    EXPECT_EQ(manager->GetSelected(), 2);
    EXPECT_EQ(TextureOf(3), "Sprites/hover.png");
    EXPECT_EQ(TextureOf(1), "Sprites/one.png");
    // Down wraps from 2 to 0 in spite of the three steps, and the next Down gives 1, which is
    // button 2.
    Tap(kDown, 3);
    Tap(kDown, 2);
    EXPECT_EQ(manager->GetSelected(), 1);
    Tap(kEnter, 2);
    EXPECT_EQ(Global().GetGlobalVariable("Pressed"), 2);
}

TEST_F(MenuButtons, InputSwitchedOffIgnoresKeys) {
    Load();
    // Looks the function up by name, as the manager publishes it. The assertion below stops the
    // test if the name matched nothing, since the key checks would then prove nothing.
    for (const auto& function : manager->GetFunctions()) {
        if (function->GetName() == "Toggle_Input") {
            function->Invoke(manager->GetOwner());
        }
    }
    ASSERT_TRUE(manager->IsInputOff());
    Tap(kDown);
    Tap(kEnter);
    EXPECT_EQ(manager->GetSelected(), 0);
    EXPECT_EQ(Global().GetGlobalVariable("Pressed"), 0);
}

TEST_F(MenuButtons, AClickReportedByAButtonRunsItsListOnce) {
    Load();
    Component* second = menu.GetComponents(ComponentTypes::Button)[1];
    // No step runs between the message and the check, so the click's list has to act within
    // OnMessage.
    manager->OnMessage(ComponentMessage{ButtonManagerC::kClickMessage, 1, second});
    EXPECT_EQ(Global().GetGlobalVariable("Pressed"), 2);
    EXPECT_EQ(TextureOf(1), "Sprites/one.png");
    // Clearing first shows that the hover message moves the highlight without running a list.
    Global().ClearGlobalVariables();
    manager->OnMessage(ComponentMessage{ButtonManagerC::kHoverMessage, 1, second});
    EXPECT_EQ(Global().GetGlobalVariable("Pressed"), 0);
    EXPECT_EQ(TextureOf(2), "Sprites/hover.png");
}

// Keys and the mouse move one selection: what the mouse last pointed at is what Enter confirms,
// and the keys go on from there.
TEST_F(MenuButtons, TheMouseAndTheKeysMoveOneSelection) {
    Load();
    Component* third = menu.GetComponents(ComponentTypes::Button)[2];
    manager->OnMessage(ComponentMessage{ButtonManagerC::kHoverMessage, 1, third});
    EXPECT_EQ(manager->GetSelected(), 2);
    EXPECT_EQ(TextureOf(3), "Sprites/hover.png");
    EXPECT_EQ(TextureOf(1), "Sprites/one.png");
    Tap(kEnter);
    EXPECT_EQ(Global().GetGlobalVariable("Pressed"), 3);

    // The keys continue from the hovered button: Down goes from 2 round to 0, so Enter now
    // confirms button 1.
    Tap(kDown);
    EXPECT_EQ(manager->GetSelected(), 0);
    EXPECT_EQ(TextureOf(1), "Sprites/hover.png");
    EXPECT_EQ(TextureOf(3), "Sprites/three.png");
    Global().ClearGlobalVariables();
    Tap(kEnter);
    EXPECT_EQ(Global().GetGlobalVariable("Pressed"), 1);
}

// The manager and its buttons hold each other by entity: either may go first.
TEST_F(MenuButtons, AButtonOrTheManagerDestroyedWhileHeldIsLeftOut) {
    Load();
    // A click's list runs in its button's own step, which may come after the manager's: one more
    // frame, without keys.
    const auto confirm = [this] {
        Tap(kEnter);
        // An update without a new key change, so that this extra frame does not act on Enter
        // again.
        input().Update(window(), kStep);
        Steps(1);
    };
    // The steps after Destroy let the menu drop the entity. The manager still counts three places:
    // Down goes from 0 to the empty place 1, where Enter does nothing, and the next Down reaches
    // button 3.
    menu.GetComponents(ComponentTypes::Button)[1]->GetOwner()->Destroy();
    Steps(2);
    ASSERT_EQ(menu.GetComponents(ComponentTypes::Button).size(), 2u);
    Tap(kDown);
    confirm();
    EXPECT_EQ(Global().GetGlobalVariable("Pressed"), 0);  // the place of the destroyed button
    Tap(kDown);
    confirm();
    EXPECT_EQ(Global().GetGlobalVariable("Pressed"), 3);

    Global().ClearGlobalVariables();
    // The last use of the manager pointer; after these steps only the menu's own lists are asked.
    manager->GetOwner()->Destroy();
    Steps(2);
    ASSERT_TRUE(menu.GetComponents(ComponentTypes::ButtonManager).empty());
    Tap(kDown);
    confirm();
    EXPECT_EQ(Global().GetGlobalVariable("Pressed"), 0);
}

TEST_F(MenuButtons, AButtonWithoutAPictureSaysSoOnce) {
    // Captures from before Load, so a line logged during setup counts too. The four Downs select
    // 1, 2, 0 and 1, passing the first button again, and the message must still appear just once.
    LogCapture log;
    Load("");
    for (int move = 0; move < 4; ++move) {
        Tap(kDown);
    }
    EXPECT_EQ(log.CountContaining("ERROR:: IDLE MESH IS NOT SET!"), 1);
}

} // namespace
