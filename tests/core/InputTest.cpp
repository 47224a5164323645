/*
 * Checks input from the device state up to the questions a game asks: keys, combos, cursor, mouse
 * and pad. The tests write into the shared InputDevices object, and Input takes a sample of it on
 * Update, comparing it with the sample before to find presses and releases. What happens between
 * two updates is therefore unseen. A fake view supplies the camera and the texture-loading flag
 * and records the cursor's visibility.
 */
#include "core/Input.h"
#include "core/InputView.h"
#include "core/Window.h"
#include "platform/InputDevices.h"

#include <gtest/gtest.h>

namespace {

// A window that is not open but has the focus and a 1600 x 900 client area.
class InputTest : public testing::Test {
protected:
    void SetUp() override {
        // The devices are shared by all tests in the process, so a key left down would look held
        // in the next one.
        InputDevices::Instance().Keys().ReleaseAll();
        window.OnFocus(true);
        window.Resize(1600, 900);
    }
    void TearDown() override { InputDevices::Instance().Keys().ReleaseAll(); }

    // Sets one key and takes one sample, which amounts to one frame of 1/60 s.
    void Frame(bool down, int key = 'K') {
        InputDevices::Instance().Keys().SetDown(key, down);
        input.Update(window, 1.0f / 60.0f);
    }

    Window window;
    Input input;
};

// Turns screen into world positions by halving them and adding the camera, simple enough to work
// out by hand in a test.
struct FakeView : InputView {
    Vector2D ScreenToWorld(const Vector2D& screen) const override { return screen * 0.5f + camera; }
    void SetCursorAlpha(float value) override { alpha = value; }
    bool IsTextureLoading() const override { return loading; }
    Vector2D camera;
    // Neither hidden (0) nor shown (1), so a test can tell that the value has been set.
    float alpha = -1.0f;
    bool loading = false;
};

} // namespace

TEST_F(InputTest, PressHoldReleaseOverThreeFrames) {
    // Triggered is true on both edges, the press and the release, while released is true on the
    // second alone.
    const struct {
        bool down;
        bool held;
        bool triggered;
        bool released;
    } frames[] = {
        {true, true, true, false}, {true, true, false, false}, {false, false, true, true}, {false, false, false, false},
    };
    for (const auto& f : frames) {
        Frame(f.down);
        EXPECT_EQ(input.IsKeyHeld('K'), f.held);
        EXPECT_EQ(input.IsKeyTriggered('K'), f.triggered);
        EXPECT_EQ(input.IsKeyReleased('K'), f.released);
    }
}

TEST_F(InputTest, KeyDownAndUpBetweenPollsIsNotSeen) {
    InputDevices::Instance().Keys().SetDown('K', true);
    InputDevices::Instance().Keys().SetDown('K', false);
    input.Update(window, 0.0f);
    EXPECT_FALSE(input.IsKeyHeld('K'));
    EXPECT_FALSE(input.IsKeyTriggered('K'));
}

TEST_F(InputTest, ClosedEdgeGateHidesEdgesButNotHeld) {
    Frame(true);
    // The gate works on the questions, not on the sampling: edges are still found while it is
    // closed, so the release below appears once it opens again, without another update.
    input.SetEdgeGate(false);
    EXPECT_TRUE(input.IsKeyHeld('K'));
    EXPECT_FALSE(input.IsKeyTriggered('K'));
    Frame(false);
    EXPECT_FALSE(input.IsKeyReleased('K'));
    input.SetEdgeGate(true);
    EXPECT_TRUE(input.IsKeyReleased('K'));
    EXPECT_TRUE(input.IsKeyTriggered('K'));
}

TEST_F(InputTest, WithoutFocusNothingChanges) {
    // Without focus, Update does not take over the key, although the device reports it down.
    window.OnFocus(false);
    Frame(true);
    EXPECT_FALSE(input.IsKeyHeld('K'));
}

TEST_F(InputTest, TextureLoadKeepsHeldAndDropsLastFramesEdges) {
    FakeView view;
    input.SetView(&view);
    Frame(true);
    ASSERT_TRUE(input.IsKeyTriggered('K'));
    view.loading = true;
    // While a texture loads the sample is frozen: the key counts as held although it is up, and
    // the press from the frame before is not reported again.
    for (int frame = 0; frame < 3; ++frame) {
        Frame(false);
        EXPECT_TRUE(input.IsKeyHeld('K'));
        EXPECT_FALSE(input.IsKeyTriggered('K'));
        EXPECT_FALSE(input.IsKeyReleased('K'));
    }
    view.loading = false;
    Frame(false);
    // The first update after loading compares with the frozen sample, so the release arrives late
    // but is not lost.
    EXPECT_TRUE(input.IsKeyReleased('K'));
}

TEST_F(InputTest, CtrlComboNeedsCtrlHeldAndTheKeyReleased) {
    // Set so that the test can see when keyboard use takes the flag back.
    input.SetLastInputWasGamePad(true);
    Frame(true, 'S');
    Frame(false, 'S');
    // Releasing S alone is no combo, and a failed question leaves the pad flag alone.
    EXPECT_FALSE(input.IsCtrlComboReleased('S'));
    EXPECT_TRUE(input.LastInputWasGamePad());
    Frame(true, 'S');
    // Key 163 counts as Ctrl here. It stays down while S is released in the next frame.
    Frame(true, 163);
    Frame(false, 'S');
    EXPECT_TRUE(input.IsCtrlComboReleased('S'));
    EXPECT_FALSE(input.LastInputWasGamePad());
    EXPECT_FALSE(input.IsAltComboReleased('S'));
}

TEST_F(InputTest, CursorNormalisedToLetterboxAndClient) {
    const struct {
        int width, height, x, y;
        Vector2D cursor, client;
    } cases[] = {
        {1600, 900, 800, 450, {0.0f, 0.0f}, {0.0f, 0.0f}},
        {1600, 900, 0, 0, {-1.0f, 1.0f}, {-1.0f, 1.0f}},
        // 1600 x 1200 letterboxes to 1600 x 900 at (0, 150).
        {1600, 1200, 800, 150, {0.0f, 1.0f}, {0.0f, 0.75f}},
        {1600, 1200, 1600, 1050, {1.0f, -1.0f}, {1.0f, -0.75f}},
    };
    // Both results run from -1 to 1 with y pointing up. In the 1600 x 1200 window, y = 150 is the
    // top of the picture, so the cursor gets 1, but within the whole client area it is 1 - 2 * 150
    // / 1200 = 0.75.
    for (const auto& c : cases) {
        window.Resize(c.width, c.height);
        InputDevices::Instance().SetCursor(c.x, c.y, true);
        input.Update(window, 0.0f);
        EXPECT_FLOAT_EQ(input.GetCursorPosition().x, c.cursor.x);
        EXPECT_FLOAT_EQ(input.GetCursorPosition().y, c.cursor.y);
        EXPECT_FLOAT_EQ(input.GetClientCursorPosition().x, c.client.x);
        EXPECT_FLOAT_EQ(input.GetClientCursorPosition().y, c.client.y);
    }
    // A window without an area keeps the last cursor.
    Window unsized;
    unsized.OnFocus(true);
    unsized.Resize(0, 0);
    InputDevices::Instance().SetCursor(5, 5, true);
    input.Update(unsized, 0.0f);
    // These are the values from the last case of the table.
    EXPECT_FLOAT_EQ(input.GetCursorPosition().x, 1.0f);
    EXPECT_FLOAT_EQ(input.GetCursorPosition().y, -1.0f);
}

TEST_F(InputTest, CursorHidesAfterThreeIdleSecondsAndCameraMovesShowIt) {
    FakeView view;
    input.SetView(&view);
    InputDevices::Instance().SetCursor(100, 100, true);
    input.Update(window, 0.5f);
    EXPECT_EQ(view.alpha, 1.0f);
    // Six steps of 0.5 s add up to exactly 3 s, as 0.5 has an exact binary form.
    for (int i = 0; i < 6; ++i) {
        input.Update(window, 0.5f);
    }
    EXPECT_EQ(view.alpha, 1.0f);  // exactly 3 s idle is not more than the delay
    input.Update(window, 0.5f);
    EXPECT_EQ(view.alpha, 0.0f);
    // The mouse stays still on the screen, but its place in the world moves with the camera, and
    // that ends the idle time.
    view.camera = Vector2D(0.1f, 0.0f);
    input.Update(window, 0.5f);
    EXPECT_EQ(view.alpha, 1.0f);
    EXPECT_FLOAT_EQ(input.GetCursorWorldPosition().x, input.GetCursorPosition().x * 0.5f + 0.1f);
}

TEST_F(InputTest, MouseButtonsAndWheel) {
    // Key code 4 is read as mouse button 2, so buttons share the key table.
    Frame(true, 4);
    EXPECT_TRUE(input.IsMouseButtonHeld(2));
    EXPECT_FALSE(input.IsMouseButtonHeld(0));
    EXPECT_FALSE(input.IsMouseButtonHeld(3));
    input.AddMouseWheel(2);
    input.AddMouseWheel(-3);
    // Wheel steps add up until they are read: 2 - 3 = -1.
    EXPECT_FLOAT_EQ(input.GetMouseWheel(), -1.0f);
}

TEST_F(InputTest, ScriptedPadEdgesAndConnection) {
    GamePadDevice& pad = InputDevices::Instance().GamePad();
    pad.SetScriptedConnected(true);
    pad.ScriptedState().buttons = 1u << GamePadBit::X;
    input.Update(window, 0.0f);
    EXPECT_TRUE(input.IsGamePadConnected());
    // For the pad, pressed holds in the first frame only and held begins with the second, unlike
    // keys, which are held at once. Button 12 is X.
    EXPECT_TRUE(input.IsPadButtonPressed(12));
    EXPECT_FALSE(input.IsPadButtonHeld(12));
    input.Update(window, 0.0f);
    EXPECT_TRUE(input.IsPadButtonHeld(12));
    EXPECT_FALSE(input.IsPadButtonPressed(12));
    pad.ScriptedState().buttons = 0;
    input.Update(window, 0.0f);
    EXPECT_TRUE(input.IsPadButtonReleased(12));
    // The edge gate hides pad edges as it does key edges.
    input.SetEdgeGate(false);
    EXPECT_FALSE(input.IsPadButtonReleased(12));
    // The connection is read directly, with no update in between. This also leaves the shared pad
    // unplugged for later tests.
    pad.SetScriptedConnected(false);
    EXPECT_FALSE(input.IsGamePadConnected());
}

TEST(GamePadXbox, DecodesButtonsTriggersAndDeadZones) {
    GamePadXbox pad;
    GamePadState state;
    state.buttons = (1u << GamePadBit::X) | (1u << GamePadBit::A) | (1u << GamePadBit::DPadRight);
    state.leftTrigger = 255;
    // Each axis is compared with the dead zone by itself: 7848 on both is still zero, although the
    // stick's distance from the centre is about 11099.
    state.thumbLX = 7848;
    state.thumbLY = -7848;
    state.thumbRX = 9000;
    // A small value survives when the other axis is outside the dead zone: x is 9000, so y keeps
    // its 100. The stick is zeroed as a whole or not at all.
    state.thumbRY = 100;
    pad.Update(state);
    const unsigned char expected[16] = {0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 1, 0, 1, 0, 1, 0};
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(pad.buttons[i], expected[i]) << "byte " << i;
        // Before the first update there is no earlier sample, so the previous bytes are zero.
        EXPECT_EQ(pad.previousButtons[i], 0) << "byte " << i;
    }
    EXPECT_FLOAT_EQ(pad.leftTrigger, 1.0f);
    EXPECT_FLOAT_EQ(pad.rightTrigger, 0.0f);
    EXPECT_EQ(pad.leftStick.x, 0.0f);
    EXPECT_EQ(pad.leftStick.y, 0.0f);
    EXPECT_EQ(pad.rightStick.x, 9000.0f);
    EXPECT_EQ(pad.rightStick.y, 100.0f);

    state.buttons = 1u << GamePadBit::Y;
    // One step beyond the 7848 that was still zero above; the right stick's limit is wider and
    // still swallows 8688.
    state.thumbLX = 7849;
    state.thumbLY = 0;
    state.thumbRX = 8688;
    state.thumbRY = -8688;
    pad.Update(state);
    EXPECT_EQ(pad.buttons[13], 1);
    EXPECT_EQ(pad.buttons[12], 0);
    // The second update moves the old bytes to previousButtons, where the released X remains
    // visible for finding edges.
    EXPECT_EQ(pad.previousButtons[12], 1);
    EXPECT_EQ(pad.leftStick.x, 7849.0f);
    EXPECT_EQ(pad.rightStick.x, 0.0f);
    EXPECT_EQ(pad.rightStick.y, 0.0f);
}
