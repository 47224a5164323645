/*
 * Checks how named keys and pad buttons in XML become actions that can be asked for as pressed,
 * held or released. A test builds a controller from binding lists, sets the scripted keyboard or
 * pad, calls Frame so that the input polls them, and then queries the controller. Keys and pad
 * buttons differ in timing: a key is held from its first poll, a pad button from its second. The
 * controller also keeps its own note of whether a pad is connected, which is renewed in its
 * Update. The later tests run it inside an entity list with several fixed steps per frame and on
 * the player prefab.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <imgui.h>
#include <tinyxml2.h>

#include "core/Input.h"
#include "ControllerXml.h"
#include "ScriptedInput.h"
#include "gameplay/ControllerC.h"
#include "platform/InputDevices.h"
#include "support/LogCapture.h"
#include "world/Entity.h"
#include "world/EntityList.h"

namespace {

// XInput button words.
constexpr unsigned kDPadUp = 0x0001;
constexpr unsigned kA = 0x1000;

// Setting a key or the pad changes only the scripted device. A test has to call Frame before the
// input's polled state follows.
class ControllerTest : public ::testing::Test {
protected:
    static constexpr float kFrame = ScriptedInput::kFrame;

    static KeyboardState& Keys() { return ScriptedInput::Keys(); }
    static void SetPad(bool connected, unsigned buttons) { ScriptedInput::SetPad(connected, buttons); }
    void Frame() { scripted.Frame(); }

    // The document ends with this call, so the controller cannot go on using its elements. Update
    // is called once so that the pad's connection is known before the first query. A LogCapture
    // meant to see unknown names must exist before this call. The parse check is an EXPECT because
    // ASSERT works only in functions that return void.
    std::unique_ptr<ControllerC> Make(const std::string& xml) {
        tinyxml2::XMLDocument document;
        EXPECT_EQ(document.Parse(xml.c_str()), tinyxml2::XML_SUCCESS);
        auto controller = std::make_unique<ControllerC>();
        controller->Load(document.FirstChildElement());
        controller->Initialize();
        controller->Update(kFrame);
        return controller;
    }

    // The reference below is initialised from this object, so the two must stay in this order.
    ScriptedInput scripted;
    Input& input = scripted.GetInput();
};

} // namespace

TEST_F(ControllerTest, KeyNamesBindTheirVirtualKeys) {
    // The numbers are Windows virtual-key codes. Letters and digits equal their ASCII codes, for
    // example "A" is 0x41 and "9" is 0x39.
    const struct {
        const char* name;
        int key;
    } cases[] = {
        {"LMOUSE", 0x01}, {"RMOUSE", 0x02},   {"MMOUSE", 0x04}, {"BACKSPACE", 0x08}, {"TAB", 0x09},
        {"ENTER", 0x0D},  {"LSHIFT", 0xA0},   {"RALT", 0xA5},   {"PRTSC", 0x2C},     {"SCRLK", 0x91},
        {"PAUSEBREAK", 0x13}, {"CAPS", 0x14}, {"ESC", 0x1B},    {"SPACE", 0x20},     {"PAGEUP", 0x21},
        {"DEL", 0x2E},    {"INS", 0x2D},      {"LEFT", 0x25},   {"RIGHT", 0x27},     {"UP", 0x26},
        {"DOWN", 0x28},   {"0", 0x30},        {"9", 0x39},      {"A", 0x41},         {"O", 0x4F},
        {"R", 0x52},      {"Z", 0x5A},        {"F1", 0x70},     {"F12", 0x7B},       {"NUM0", 0x60},
        {"NUM9", 0x69},   {"NUM*", 0x6A},     {"NUM+", 0x6B},   {"NUM-", 0x6D},      {"NUM.", 0x6E},
        {"NUM/", 0x6F},   {"NUMLK", 0x90},    {";", 0xBA},      {"/", 0xBF},         {"+", 0xBB},
        {",", 0xBC},      {"-", 0xBD},        {".", 0xBE},      {"`", 0xC0},         {"\\", 0xDC},
        {"[", 0xDB},      {"]", 0xDD},        {"'", 0xDE},
    };
    for (const auto& c : cases) {
        LogCapture log;
        const auto controller = Make(ControllerXml(Names("Interact_Key", {c.name})));
        EXPECT_EQ(log.CountContaining("ENUM not found!"), 0) << c.name;
        Keys().SetDown(c.key, true);
        Frame();
        EXPECT_TRUE(controller->IsHeld(ControllerC::Interact)) << c.name;
        // Interact2 has no names in this controller, so it must stay idle while the key of
        // Interact is down.
        EXPECT_FALSE(controller->IsHeld(ControllerC::Interact2)) << c.name;
        Keys().SetDown(c.key, false);
        Frame();
        EXPECT_FALSE(controller->IsHeld(ControllerC::Interact)) << c.name;
        EXPECT_TRUE(controller->IsReleased(ControllerC::Interact)) << c.name;
    }
}

TEST_F(ControllerTest, EveryActionReadsItsOwnListAndAnyOfItsKeys) {
    std::string lists;
    const char* keyLists[] = {"Up_Key", "Down_Key", "Left_Key", "Right_Key",
                              "Interact_Key", "Interact2_Key", "LeftClick_Key", "RightClick_Key"};
    // The rows follow the action numbers, as do keyLists and secondCodes, because one index runs
    // through all three. A new action needs an entry in each.
    const char* keys[][2] = {{"W", "UP"}, {"S", "DOWN"}, {"A", "LEFT"}, {"D", "RIGHT"},
                             {"E", "ENTER"}, {"F", "SPACE"}, {"LMOUSE", "J"}, {"RMOUSE", "K"}};
    for (int action = 0; action < ControllerC::kActionCount; ++action) {
        lists += Names(keyLists[action], {keys[action][0], keys[action][1]});
    }
    const auto controller = Make(ControllerXml(lists));
    // Only the second key of each pair is pressed, so a controller that kept just the first name
    // of a list would fail. The other actions are checked too, which catches lists that are
    // swapped.
    const int secondCodes[] = {0x26, 0x28, 0x25, 0x27, 0x0D, 0x20, 'J', 'K'};
    for (int action = 0; action < ControllerC::kActionCount; ++action) {
        Keys().SetDown(secondCodes[action], true);
        Frame();
        for (int other = 0; other < ControllerC::kActionCount; ++other) {
            EXPECT_EQ(controller->IsHeld(other), other == action) << action << " " << other;
        }
        Keys().SetDown(secondCodes[action], false);
        Frame();
    }
}

TEST_F(ControllerTest, UnknownNamesAreLoggedAndBindNothing) {
    LogCapture log;
    const auto controller = Make(ControllerXml(Names("Up_Key", {"a", "P", "Q", "", "W"}) +
                                               Names("Down_Key", {"lmouse"}) +
                                               Names("Interact_GamePad", {"Dpad_Up", "a"})));
    // Four names fail in Up_Key ("a", "P", "Q" and the empty one), one in Down_Key and two in
    // Interact_GamePad, which makes seven. Names are case-sensitive: "A" is a key, "a" is not.
    EXPECT_EQ(log.CountContaining("ENUM not found!"), 7);
    for (const std::string& line : log.ErrorLines()) {
        EXPECT_NE(line.find("ENUM not found!"), std::string::npos) << line;
    }
    // Each line says which name of which binding.
    EXPECT_EQ(log.CountContaining("ENUM not found! (\"a\" in Up_Key)"), 1);
    EXPECT_EQ(log.CountContaining("ENUM not found! (\"\" in Up_Key)"), 1);
    EXPECT_EQ(log.CountContaining("ENUM not found! (\"lmouse\" in Down_Key)"), 1);
    EXPECT_EQ(log.CountContaining("ENUM not found! (\"a\" in Interact_GamePad)"), 1);
    // These are the inputs a more lenient reading would have bound, such as the A key for "a" and
    // the left button for "lmouse". None of them may trigger an action.
    Keys().SetDown('A', true);
    Keys().SetDown('P', true);
    Keys().SetDown('Q', true);
    Keys().SetDown(0x01, true);
    SetPad(true, kDPadUp | kA);
    Frame();
    // A pad button is held only from its second poll. After a single Frame the Interact check
    // below would pass even if the button were bound.
    Frame();
    EXPECT_FALSE(controller->IsHeld(ControllerC::Up));
    EXPECT_FALSE(controller->IsHeld(ControllerC::Down));
    // An unknown pad name does not fall back to the d-pad's up.
    EXPECT_FALSE(controller->IsHeld(ControllerC::Interact));
    // The known name beside the unknown ones still binds.
    Keys().SetDown('W', true);
    Frame();
    EXPECT_TRUE(controller->IsHeld(ControllerC::Up));
}

TEST_F(ControllerTest, ActionWithoutNamesOrOutOfRangeIsNeverActive) {
    const auto controller = Make(ControllerXml(""));
    // Everything that can be pressed is pressed, on the keyboard and on the pad, so an action
    // without names cannot pass just because its input was idle.
    for (int key = 1; key < Input::KeyCount; ++key) {
        Keys().SetDown(key, true);
    }
    SetPad(true, 0xFFFF);
    Frame();
    Frame();
    // The range runs one past each end: -1 and kActionCount are not actions and must answer false
    // as well.
    for (int action = -1; action <= ControllerC::kActionCount; ++action) {
        EXPECT_FALSE(controller->IsHeld(action)) << action;
        EXPECT_FALSE(controller->IsHeldIgnoringGui(action)) << action;
        for (int mode = ControllerC::Pressed; mode <= ControllerC::Held; ++mode) {
            EXPECT_FALSE(controller->CheckKeys(mode, action)) << action;
            EXPECT_FALSE(controller->CheckGamePad(mode, action)) << action;
        }
    }
}

TEST_F(ControllerTest, GamePadNamesBindTheirButtons) {
    const struct {
        const char* name;
        unsigned bit;
    } cases[] = {
        {"DPAD_UP", 0x0001},      {"DPAD_DOWN", 0x0002},      {"DPAD_LEFT", 0x0004}, {"DPAD_RIGHT", 0x0008},
        {"START", 0x0010},        {"BACK", 0x0020},           {"LEFT_THUMB", 0x0040}, {"RIGHT_THUMB", 0x0080},
        {"LEFT_SHOULDER", 0x0100}, {"RIGHT_SHOULDER", 0x0200}, {"A", 0x1000},         {"B", 0x2000},
        {"X", 0x4000},            {"Y", 0x8000},
    };
    for (const auto& c : cases) {
        LogCapture log;
        const auto controller = Make(ControllerXml(Names("Interact2_GamePad", {c.name})));
        EXPECT_EQ(log.CountContaining("ENUM not found!"), 0) << c.name;
        // Every other button held: none of them is this binding.
        SetPad(true, 0xFFFF & ~c.bit);
        Frame();
        Frame();
        EXPECT_FALSE(controller->IsHeld(ControllerC::Interact2)) << c.name;
        SetPad(true, c.bit);
        Frame();
        Frame();
        EXPECT_TRUE(controller->IsHeld(ControllerC::Interact2)) << c.name;
        SetPad(true, 0);
        Frame();
        EXPECT_TRUE(controller->IsReleased(ControllerC::Interact2)) << c.name;
    }
}

TEST_F(ControllerTest, PadButtonIsHeldFromItsSecondPollAndMarksTheGamePad) {
    const auto controller = Make(ControllerXml(Names("Interact_GamePad", {"A"})));
    ASSERT_TRUE(controller->IsConnected());
    SetPad(true, kA);
    Frame();
    EXPECT_FALSE(controller->IsHeld(ControllerC::Interact));
    // In the first poll the button counts as pressed and not yet as held; in the second it is the
    // other way round. Code that waits for held therefore reacts one poll later than code that
    // waits for pressed.
    EXPECT_TRUE(controller->CheckGamePad(ControllerC::Pressed, ControllerC::Interact));
    EXPECT_TRUE(input.LastInputWasGamePad());
    Frame();
    EXPECT_TRUE(controller->IsHeld(ControllerC::Interact));
    EXPECT_FALSE(controller->CheckGamePad(ControllerC::Pressed, ControllerC::Interact));
    // A key of another action moves the prompts back to the keyboard.
    const auto keys = Make(ControllerXml(Names("Up_Key", {"W"})));
    Keys().SetDown('W', true);
    Frame();
    EXPECT_TRUE(keys->IsHeld(ControllerC::Up));
    // The pad's A button is still down in this frame, so the mark follows the newly used key and
    // not the mere state of the pad.
    EXPECT_FALSE(input.LastInputWasGamePad());
    // A keyboard key is held from its first poll.
    EXPECT_TRUE(keys->CheckKeys(ControllerC::Pressed, ControllerC::Up));
}

TEST_F(ControllerTest, PadBindingCountsOnlyWhenThePadAnswersNow) {
    const auto controller = Make(ControllerXml(Names("Interact_GamePad", {"A"})));
    SetPad(true, kA);
    Frame();
    Frame();
    ASSERT_TRUE(controller->IsHeld(ControllerC::Interact));
    // Unplugged since the last poll: the input still holds the button's bytes, the test's own
    // poll fails.
    InputDevices::Instance().GamePad().SetScriptedConnected(false);
    // Three answers differ here: the controller's note is from its last Update, the input's button
    // state from the last poll, and only CheckGamePad asks the pad now. IsHeld needs both the note
    // and the live answer.
    EXPECT_TRUE(controller->IsConnected());
    EXPECT_TRUE(input.IsPadButtonHeld(10));
    EXPECT_FALSE(controller->CheckGamePad(ControllerC::Held, ControllerC::Interact));
    EXPECT_FALSE(controller->IsHeld(ControllerC::Interact));
    controller->Update(kFrame);
    EXPECT_FALSE(controller->IsConnected());
    // Plugged in again, but the component has not seen it yet: its pad tests are skipped.
    InputDevices::Instance().GamePad().SetScriptedConnected(true);
    EXPECT_FALSE(controller->IsHeld(ControllerC::Interact));
    // CheckGamePad does not look at the controller's note, so it already succeeds while IsHeld
    // waits for the next Update.
    EXPECT_TRUE(controller->CheckGamePad(ControllerC::Held, ControllerC::Interact));
    controller->Update(kFrame);
    EXPECT_TRUE(controller->IsHeld(ControllerC::Interact));
}

TEST_F(ControllerTest, ClosedEdgeGateHidesPressedAndReleasedButNotHeld) {
    const auto controller = Make(ControllerXml(Names("Interact_Key", {"E"}) + Names("Interact_GamePad", {"B"})));
    Keys().SetDown('E', true);
    SetPad(true, 0x2000);
    Frame();
    input.SetEdgeGate(false);
    EXPECT_FALSE(controller->CheckKeys(ControllerC::Pressed, ControllerC::Interact));
    EXPECT_FALSE(controller->CheckGamePad(ControllerC::Pressed, ControllerC::Interact));
    // Held comes from the E key here. The pad button has had only one poll and would not count
    // yet.
    EXPECT_TRUE(controller->IsHeld(ControllerC::Interact));
    Keys().SetDown('E', false);
    SetPad(true, 0);
    Frame();
    EXPECT_FALSE(controller->IsReleased(ControllerC::Interact));
    input.SetEdgeGate(true);
    // No Frame has run since the gate was closed for the release, yet the release is visible
    // again. The gate hides edges and does not discard them.
    EXPECT_TRUE(controller->CheckKeys(ControllerC::Released, ControllerC::Interact));
    EXPECT_TRUE(controller->CheckGamePad(ControllerC::Released, ControllerC::Interact));
}

TEST_F(ControllerTest, LeftClickOverTheGuiIsNotHeldUnlessTheGuiIsIgnored) {
    const auto controller = Make(ControllerXml(Names("LeftClick_Key", {"LMOUSE"}) + Names("RightClick_Key", {"RMOUSE"})));
    Keys().SetDown(0x01, true);
    Keys().SetDown(0x02, true);
    Frame();
    // ImGui::GetIO needs a current context. One is created only if there is none, and only that
    // one is destroyed at the end; in a context that already existed the capture flag is put back.
    ImGuiContext* own = ImGui::GetCurrentContext() == nullptr ? ImGui::CreateContext() : nullptr;
    const bool wasCapturing = ImGui::GetIO().WantCaptureMouse;
    ImGui::GetIO().WantCaptureMouse = true;
    EXPECT_FALSE(controller->IsHeld(ControllerC::LeftClick));
    EXPECT_TRUE(controller->IsHeldIgnoringGui(ControllerC::LeftClick));
    // Only the left click is withheld while the GUI captures the mouse; the right click still
    // counts.
    EXPECT_TRUE(controller->IsHeld(ControllerC::RightClick));
    ImGui::GetIO().WantCaptureMouse = false;
    EXPECT_TRUE(controller->IsHeld(ControllerC::LeftClick));
    ImGui::GetIO().WantCaptureMouse = wasCapturing;
    if (own != nullptr) {
        ImGui::DestroyContext(own);
    }
}

TEST_F(ControllerTest, SticksPastTheirThresholdsOnly) {
    const auto controller = Make(ControllerXml("", "<Joystick_Threshold>0.25</Joystick_Threshold>"));
    // The four flags stand for up, down, left and right, in the order of the direction index. The
    // left stick is tested against the 0.25 from the XML, the right stick against 0.1. A value
    // must exceed its limit: 8192 / 32768 is exactly 0.25 and fails, 8193 passes.
    const struct {
        short lx, ly, rx, ry;
        bool left[4];
        bool right[4];
    } cases[] = {
        // 8192 / 32768 is the threshold itself.
        {8192, 0, 0, 0, {false, false, false, false}, {false, false, false, false}},
        {8193, 0, 0, 0, {false, false, false, true}, {false, false, false, false}},
        {0, -8193, 0, 0, {false, true, false, false}, {false, false, false, false}},
        {-8193, 8193, 0, 0, {true, false, true, false}, {false, false, false, false}},
        // Inside the left dead zone: no movement at all.
        {7000, 7000, 0, 0, {false, false, false, false}, {false, false, false, false}},
        // 3277 / 32768 just passes 0.1; the other axis holds the stick out of its dead zone.
        {0, 0, 3277, -20000, {false, false, false, false}, {false, true, false, true}},
        {0, 0, -3276, 20000, {false, false, false, false}, {true, false, false, false}},
    };
    for (const auto& c : cases) {
        // SetPad takes only the connection and the buttons, so the sticks are written straight
        // into the scripted state. They count after the next Frame.
        GamePadState& state = InputDevices::Instance().GamePad().ScriptedState();
        state.thumbLX = c.lx;
        state.thumbLY = c.ly;
        state.thumbRX = c.rx;
        state.thumbRY = c.ry;
        Frame();
        for (int direction = 0; direction < 4; ++direction) {
            EXPECT_EQ(controller->IsLeftStick(direction), c.left[direction]) << c.lx << "," << c.ly << " " << direction;
            EXPECT_EQ(controller->IsRightStick(direction), c.right[direction]) << c.rx << "," << c.ry << " " << direction;
        }
    }
}

TEST_F(ControllerTest, RightStickVectorIsScaledToOne) {
    const auto controller = Make(ControllerXml(""));
    EXPECT_FALSE(controller->IsRightStickMoved());
    GamePadState& state = InputDevices::Instance().GamePad().ScriptedState();
    // Dividing by 32768 gives 16384 / 32768 = 0.5 and -32768 / 32768 = -1, so the negative end
    // reaches exactly -1.
    state.thumbRX = 16384;
    state.thumbRY = -32768;
    Frame();
    EXPECT_TRUE(controller->IsRightStickMoved());
    EXPECT_FLOAT_EQ(controller->GetRightStick().x, 0.5f);
    EXPECT_FLOAT_EQ(controller->GetRightStick().y, -1.0f);
    // A deflection of 100 is far inside the dead zone and must read as a stick at rest.
    state.thumbRX = 100;
    state.thumbRY = -100;
    Frame();
    EXPECT_FALSE(controller->IsRightStickMoved());
}

namespace {

// Records what its sibling controller answers in every fixed step.
class StepProbe final : public Component {
public:
    struct Seen {
        bool held;
        bool released;
    };
    // The sibling is used without a null check, so the probe may only be added to an entity that
    // has a ControllerC. Each fixed step adds one entry, which makes the index in seen the step
    // number.
    void Update(float /*dt*/) override {
        const ControllerC* controller = GetOwner()->GetComponent<ControllerC>();
        seen.push_back({controller->IsHeld(ControllerC::Interact), controller->IsReleased(ControllerC::Interact)});
    }
    std::vector<Seen> seen;
};

} // namespace

TEST_F(ControllerTest, HeldInEveryFixedStepReleasedInTheFirstStepOfOneFrame) {
    tinyxml2::XMLDocument level;
    ASSERT_EQ(level.Parse(("<Root><Gridbox Number=\"0\"><Transform/>" +
                           ControllerXml(Names("Interact_Key", {"E"}) + Names("Interact_GamePad", {"X"})) +
                           "</Gridbox></Root>")
                              .c_str()),
              tinyxml2::XML_SUCCESS);
    EntityList list;
    list.SetUsesPhysicsWorld(false);
    list.LoadLevel(level);
    list.SetupComponents();
    Entity& entity = *list.GetEntities().at(0);
    ASSERT_NE(entity.GetComponent<ControllerC>(), nullptr);
    auto owned = std::make_unique<StepProbe>();
    // The entity takes ownership in AddComponent, so the reference is taken before the pointer is
    // moved away. It stays valid as long as the list keeps the entity.
    StepProbe& probe = *owned;
    entity.AddComponent(std::move(owned));

    // Three steps a frame; the key goes down for two frames, the pad button for the next two.
    const struct {
        bool key;
        unsigned pad;
    } frames[] = {{true, 0}, {true, 0}, {false, 0}, {false, 0x4000}, {false, 0x4000}, {false, 0}, {false, 0}};
    // Three and a half steps give three whole steps per frame, with half a step to spare against
    // rounding in either direction.
    const float frameTime = 3.5f * EntityList::kStep;
    for (const auto& f : frames) {
        Keys().SetDown('E', f.key);
        SetPad(true, f.pad);
        Frame();
        // The half step left over must not carry on. Two of them would add up to one more step,
        // and the second frame would run four.
        EntityList::StepAccumulator() = 0.0f;
        list.Update(frameTime);
    }
    const StepProbe::Seen expected[] = {
        {true, false},  {true, false},  {true, false},   // key down
        {true, false},  {true, false},  {true, false},   // key still down
        {false, true},  {false, false}, {false, false},  // key up: released in the first step only
        {false, false}, {false, false}, {false, false},  // pad button's first poll: not held yet
        {true, false},  {true, false},  {true, false},   // second poll: held
        {false, true},  {false, false}, {false, false},  // button up
        {false, false}, {false, false}, {false, false},
    };
    // Seven frames of three steps make 21 entries. The size is asserted first because the loop
    // indexes both arrays.
    ASSERT_EQ(probe.seen.size(), std::size(expected));
    for (std::size_t step = 0; step < probe.seen.size(); ++step) {
        EXPECT_EQ(probe.seen[step].held, expected[step].held) << "step " << step;
        EXPECT_EQ(probe.seen[step].released, expected[step].released) << "step " << step;
    }
    // The gate has to be open after the last update, or pressed and released would stay hidden
    // from queries made outside the fixed steps.
    EXPECT_TRUE(input.IsEdgeGateOpen());
}

TEST_F(ControllerTest, ShippedPlayerPrefabBindsEveryName) {
    tinyxml2::XMLDocument prefab;
    // The path is relative, so the test must run with the game folder as its working directory.
    ASSERT_EQ(prefab.LoadFile("SaveFile/Prefabs/Player.xml"), tinyxml2::XML_SUCCESS);
    const tinyxml2::XMLElement* element = nullptr;
    // The search follows the first child of each level and looks for a Controller among that
    // node's children. A controller below a later sibling would not be found, and the assertion
    // after the loop would fail.
    for (const tinyxml2::XMLElement* node = prefab.FirstChildElement(); node != nullptr && element == nullptr;
         node = node->FirstChildElement()) {
        element = node->FirstChildElement("Controller");
    }
    ASSERT_NE(element, nullptr);
    LogCapture log;
    ControllerC controller;
    // Unlike in Make, Update is not called, so the pad's connection is not renewed here. The final
    // check needs only the keyboard.
    controller.Load(element);
    controller.Initialize();
    EXPECT_EQ(log.CountContaining("ENUM not found!"), 0);
    Keys().SetDown('E', true);
    Frame();
    EXPECT_TRUE(controller.IsHeld(ControllerC::Interact));
}
