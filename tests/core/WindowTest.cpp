/*
 * Tests the window together with what hangs on it: the letterbox, the stored configuration,
 * scripted input, screenshots and the forwarding of events to the GUI. A frame runs in a fixed
 * order: pump the messages, update the input, draw, swap, then advance the frame counter that the
 * script's lines refer to. Key states and configuration live in process-wide singletons, so tests
 * that press keys release them again. Some tests open a real window with a GL context, others call
 * the event handlers directly on a window that was never opened.
 */
#include "core/Input.h"
#include "core/Model.h"
#include "core/WarningBox.h"
#include "core/Window.h"
#include "platform/InputDevices.h"

#include "support/LogCapture.h"
#include "support/PngImage.h"
#include "support/ScopedEnv.h"

#include <GL/glew.h>
#include <imgui.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>

namespace {

std::string WriteScript(const std::string& name, const std::string& text) {
    const std::string path = testing::TempDir() + name;
    std::ofstream(path) << text;
    return path;
}

// Looks for an exact match of a whole captured line, including its newline.
bool Logged(const LogCapture& capture, const std::string& line) {
    const auto lines = capture.Lines();
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

} // namespace

TEST(Window, LetterboxIsTheLargest16By9Rectangle) {
    // Sizes are cut to whole pixels. 1366 wide allows 1366 * 9 / 16 = 768 rows, leaving (800 -
    // 768) / 2 = 16 at each end; 400 high allows 400 * 16 / 9 = 711 columns, and (1000 - 711) / 2
    // gives 144.
    const struct {
        int width, height, x, y, boxWidth, boxHeight;
    } cases[] = {
        {1920, 1080, 0, 0, 1920, 1080},
        {1366, 800, 0, 16, 1366, 768},
        {1600, 1200, 0, 150, 1600, 900},
        {1000, 400, 144, 0, 711, 400},
    };
    Window window;
    const ConfigData& config = Model::Instance()->GetConfig();
    for (const auto& c : cases) {
        window.Resize(c.width, c.height);
        EXPECT_EQ(window.GetWidth(), c.width);
        EXPECT_EQ(window.GetHeight(), c.height);
        EXPECT_EQ(config.windowWidth, c.width);
        EXPECT_EQ(config.windowHeight, c.height);
        EXPECT_EQ(window.GetLetterboxX(), c.x) << c.width << "x" << c.height;
        EXPECT_EQ(window.GetLetterboxY(), c.y) << c.width << "x" << c.height;
        EXPECT_EQ(window.GetLetterboxWidth(), c.boxWidth) << c.width << "x" << c.height;
        EXPECT_EQ(window.GetLetterboxHeight(), c.boxHeight) << c.width << "x" << c.height;
    }
    // A minimised window reports 0 x 0: the last size stays.
    int resized = 0;
    // Set only after the loop above, so the counter sees nothing but the two degenerate sizes. One
    // zero dimension is enough for a size to be ignored.
    window.GetHooks().resized = [&](int, int) { ++resized; };
    window.OnResize(0, 0);
    window.OnResize(1200, 0);
    EXPECT_EQ(window.GetWidth(), 1000);
    EXPECT_EQ(window.GetHeight(), 400);
    EXPECT_EQ(resized, 0);
}

TEST(Window, OpensAtTheRealDrawableSizeWithLetterboxViewport) {
    Window window;
    int resized = 0;
    window.GetHooks().resized = [&](int, int) { ++resized; };
    ASSERT_TRUE(window.Init("Kestrune_Window", 1366, 800, false));
    EXPECT_TRUE(window.IsRunning());
    // The size asked for was 1366 x 800; the window takes over what the drawable really has.
    EXPECT_EQ(window.GetWidth(), 1600);
    EXPECT_EQ(window.GetHeight(), 900);
    EXPECT_EQ(resized, 0);  // the renderer hears only of later sizes

    window.Resize(1366, 800);
    EXPECT_EQ(resized, 1);
    window.SetLetterboxViewport();
    GLint viewport[4] = {};
    glGetIntegerv(GL_VIEWPORT, viewport);
    EXPECT_EQ(viewport[0], 0);
    // The viewport starts above the lower bar, at the same 16 pixels as the letterbox.
    EXPECT_EQ(viewport[1], 16);
    EXPECT_EQ(viewport[2], 1366);
    EXPECT_EQ(viewport[3], 768);
    window.SetFullViewport();
    glGetIntegerv(GL_VIEWPORT, viewport);
    EXPECT_EQ(viewport[2], 1366);
    EXPECT_EQ(viewport[3], 800);
}

TEST(Window, ScriptDrivesKeysScreenshotsAndClose) {
    const std::string shot = testing::TempDir() + "kestrune_window_shot.png";
    // Removes a shot left by an earlier run, which could otherwise stand in for one that was never
    // written.
    std::remove(shot.c_str());
    const std::string script =
        WriteScript("kestrune_window_script.txt", "0 down ENTER\n1 shot " + shot + "\n2 up ENTER\n3 quit\n");
    // Both variables have to be set before the window is created, and they stay in force until the
    // test ends.
    ScopedEnv scriptEnv("KESTRUNE_SCRIPT", script);
    ScopedEnv headlessEnv("KESTRUNE_HEADLESS", "1");
    // The key table is shared by the process, and a key still down from another test would spoil
    // the first frame.
    InputDevices::Instance().Keys().ReleaseAll();
    LogCapture capture;
    Window window;
    Input input;
    ASSERT_TRUE(window.Init("Kestrune_Window", 1366, 800, false));
    // ENTER goes down in frame 0 and up in frame 2. Triggered is expected in both, as it marks a
    // change in either direction, while released is true only for the second. The quit in frame 3
    // stops the window in that same frame.
    const struct {
        bool held, triggered, released, running;
    } frames[] = {
        {true, true, false, true}, {true, false, false, true}, {false, true, true, true}, {false, false, false, false},
    };
    for (const auto& f : frames) {
        window.PumpMessages();
        window.PumpMessages();  // a second pump in the same frame replays nothing
        input.Update(window, 1.0f / 60.0f);
        EXPECT_EQ(input.IsKeyHeld(13), f.held) << "frame " << window.GetFrame();
        EXPECT_EQ(input.IsKeyTriggered(13), f.triggered) << "frame " << window.GetFrame();
        EXPECT_EQ(input.IsKeyReleased(13), f.released) << "frame " << window.GetFrame();
        EXPECT_EQ(window.IsRunning(), f.running) << "frame " << window.GetFrame();
        window.SetFullViewport();
        // Every frame has the same colour, so the shot does not depend on which buffer is read.
        // 0.5 becomes about 128 in the file.
        glClearColor(0.0f, 0.5f, 1.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        window.SwapBuffers();
        window.AdvanceFrame();
    }
    EXPECT_TRUE(Logged(capture, "SYSTEM:: Window Close\n"));

    const PngImage image(shot);
    EXPECT_EQ(image.Width(), 1600);
    EXPECT_EQ(image.Height(), 900);
    // Two opposite corners show that the shot covers the whole drawable.
    ExpectPixelNear(image, 0, 0, {0, 128, 255});
    ExpectPixelNear(image, 1599, 899, {0, 128, 255});
    std::remove(shot.c_str());
}

TEST(Window, MalformedScriptExitsWithTwoBeforeTheWindowOpens) {
    const std::string script = WriteScript("kestrune_bad_script.txt", "# fine\n0 down A\n1 down NOPE\n");
    // The statement runs in a child process, so the exit does not end the test program. If Init()
    // returned, the exit code would be 0 and the test would fail.
    EXPECT_EXIT(
        {
            setenv("KESTRUNE_SCRIPT", script.c_str(), 1);
            Window window;
            window.Init("Kestrune_Window", 1366, 800, false);
            std::exit(0);
        },
        testing::ExitedWithCode(2), "kestrune_bad_script.txt:3: ");
}

TEST(WarningBox, HeadlessRunLogsTheText) {
    ScopedEnv headless("KESTRUNE_HEADLESS", "1");
    LogCapture capture;
    ShowWarningBox("Missing texture");
    EXPECT_TRUE(Logged(capture, ":: WARNING BOX: Missing texture\n"));
}

TEST(Window, GuiGetsKeysTextAndWheelWhileFocused) {
    // The handlers write to ImGui's IO object, which exists only while there is a context.
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    Window window;
    window.OnKey(0x41, true);
    window.OnKey(1, true);  // mouse buttons reach the GUI through the frame start, not as keys
    window.OnText("ab");
    EXPECT_TRUE(io.KeysDown[0x41]);
    EXPECT_FALSE(io.KeysDown[1]);
    EXPECT_EQ(io.InputQueueCharacters.Size, 2);

    window.OnWheel(2);
    // The wheel goes to the GUI and to the game alike; taking the game's share also clears it.
    EXPECT_FLOAT_EQ(io.MouseWheel, 2.0f);
    EXPECT_EQ(window.TakeMouseWheel(), 2);
    EXPECT_EQ(window.TakeMouseWheel(), 0);
    io.WantCaptureMouse = true;  // the pointer is over a GUI window
    window.OnWheel(-1);
    // The GUI's wheel goes from 2 to 2 - 1 = 1, while the game gets nothing from this step.
    EXPECT_FLOAT_EQ(io.MouseWheel, 1.0f);
    EXPECT_EQ(window.TakeMouseWheel(), 0);

    window.OnFocus(false);
    window.OnKey(0x42, true);
    window.OnText("c");
    EXPECT_FALSE(io.KeysDown[0x42]);
    // Still the two characters of "ab": text that arrives without focus is dropped.
    EXPECT_EQ(io.InputQueueCharacters.Size, 2);
    EXPECT_TRUE(InputDevices::Instance().Keys().IsDown(0x42));  // the game's table still sees it
    InputDevices::Instance().Keys().ReleaseAll();
    ImGui::DestroyContext();
}
