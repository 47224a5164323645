/*
 * Exercises a real window with its OpenGL context, and the services that depend on it:
 * screenshots, shared contexts, event translation, cursor and clipboard. Most tests use a fixture
 * that opens a 320 x 200 window first, so the GL calls in their bodies act on that window's
 * context. The event tests push synthetic SDL events into the queue, let PumpEvents drain it, and
 * compare the recorded log or the cursor held by InputDevices. The last test opens its own window,
 * because it needs the display to be unreachable.
 */
#include "platform/Clipboard.h"
#include "platform/InputDevices.h"
#include "platform/PlatformWindow.h"
#include "platform/Screenshot.h"
#include "platform/SharedGlContext.h"

#include "support/PngImage.h"
#include "support/RecordedWindowEvents.h"
#include "support/ScopedEnv.h"

#include <GL/glew.h>
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

namespace {

class PlatformWindowTest : public testing::Test {
protected:
    void SetUp() override {
        // Starts as true so that the check below proves Open wrote false. Open reports success as
        // an empty string, and a failed ASSERT here keeps the test body from running without a
        // context.
        bool refused = true;
        // A title of its own: other tests may have windows open on the same display.
        ASSERT_EQ(window.Open("Kestrune_Window_platform_test", 320, 200, false, refused), "");
        EXPECT_FALSE(refused);
    }

    PlatformWindow window;
};

} // namespace

TEST_F(PlatformWindowTest, OpensA33CompatibilityContext) {
    GLint major = 0;
    GLint minor = 0;
    GLint profile = 0;
    glGetIntegerv(GL_MAJOR_VERSION, &major);
    glGetIntegerv(GL_MINOR_VERSION, &minor);
    glGetIntegerv(GL_CONTEXT_PROFILE_MASK, &profile);
    // Version 3.3 becomes 33 and 4.6 becomes 46, so one comparison accepts any later version too.
    EXPECT_GE(major * 10 + minor, 33);
    EXPECT_NE(profile & GL_CONTEXT_COMPATIBILITY_PROFILE_BIT, 0);
    // Immediate mode exists only in a compatibility context.
    glBegin(GL_LINES);
    glVertex2f(0.0f, 0.0f);
    glVertex2f(1.0f, 1.0f);
    glEnd();
    // The error is read only after glEnd, since glGetError is itself not allowed between glBegin
    // and glEnd.
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    int width = 0;
    int height = 0;
    window.GetDrawableSize(width, height);
    EXPECT_EQ(width, 320);
    EXPECT_EQ(height, 200);
}

TEST_F(PlatformWindowTest, ClosingAWindowThatNeverOpenedLeavesTheOpenOneItsDisplay) {
    {
        // The inner scope makes the destructor run as well as Close before the checks, so both
        // must leave SDL's video subsystem and the open window's context alone.
        PlatformWindow never;
        never.Close();
    }
    EXPECT_NE(SDL_WasInit(SDL_INIT_VIDEO), 0u);
    EXPECT_TRUE(window.IsOpen());
    glClear(GL_COLOR_BUFFER_BIT);
    glFinish();
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(PlatformWindowTest, WindowNameAndClassAreTheTitle) {
    for (const char* command : {"xdotool search --name '^Kestrune_Window_platform_test$'",
                                "xdotool search --classname '^Kestrune_Window_platform_test$'"}) {
        // Windows of tests running beside this one come and go; xdotool gives up on a search
        // that meets one vanishing, so search again a few times.
        bool found = false;
        for (int attempt = 0; attempt < 10 && !found; ++attempt) {
            FILE* pipe = popen(command, "r");
            ASSERT_NE(pipe, nullptr);
            char line[64] = {};
            // xdotool prints one line per window it finds, so reading any line at all counts as a
            // match.
            found = std::fgets(line, sizeof line, pipe) != nullptr;
            pclose(pipe);
            if (!found) {
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
            }
        }
        EXPECT_TRUE(found) << command;
    }
}

TEST_F(PlatformWindowTest, ScreenshotHoldsTheDrawnPixels) {
    glViewport(0, 0, 320, 200);
    glClearColor(0.2f, 0.4f, 0.8f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    // A red band over the bottom quarter shows the rows are written top first.
    glEnable(GL_SCISSOR_TEST);
    // GL counts scissor rows from the bottom and the image counts from the top, so GL rows 0 to 49
    // become image rows 150 to 199.
    glScissor(0, 0, 320, 50);
    glClearColor(1.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
    const std::string path = testing::TempDir() + "kestrune_shot.png";
    ASSERT_TRUE(WriteScreenshot(path, 320, 200));

    const PngImage image(path);
    EXPECT_EQ(image.Width(), 320);
    EXPECT_EQ(image.Height(), 200);
    // The clear colour times 255 gives the expected bytes: 0.2, 0.4 and 0.8 become 51, 102 and
    // 204. Rows 149 and 150 sit on either side of the band's edge, so a flipped or shifted image
    // fails.
    ExpectPixelNear(image, 0, 0, {51, 102, 204});
    ExpectPixelNear(image, 319, 149, {51, 102, 204});
    ExpectPixelNear(image, 0, 150, {255, 0, 0});
    ExpectPixelNear(image, 319, 199, {255, 0, 0});
    std::remove(path.c_str());
    // A path whose folder does not exist must be reported as false.
    EXPECT_FALSE(WriteScreenshot(testing::TempDir() + "missing-folder/x.png", 320, 200));
}

TEST_F(PlatformWindowTest, SharedContextSeesTheMainContextsObjectsOnAWorker) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    // A generated name becomes a texture only once it is bound; without this line glIsTexture
    // would answer false in both contexts.
    glBindTexture(GL_TEXTURE_2D, texture);
    SharedGlContext shared = window.CreateSharedContext();
    ASSERT_TRUE(shared.IsValid());
    // The main context is current again after the creation.
    EXPECT_EQ(glIsTexture(texture), GL_TRUE);

    // The worker writes these plain flags and the test reads them only after join, so they need no
    // lock. The assertions also stay on the main thread.
    bool madeCurrent = false;
    bool sawTexture = false;
    std::thread worker([&] {
        madeCurrent = shared.MakeCurrent();
        sawTexture = madeCurrent && glIsTexture(texture) == GL_TRUE;
        // Deleted on the thread where it was made current. The texture has to survive this,
        // because the main context still shares it.
        shared.Delete();
    });
    worker.join();
    EXPECT_TRUE(madeCurrent);
    EXPECT_TRUE(sawTexture);
    EXPECT_FALSE(shared.IsValid());
    EXPECT_EQ(glIsTexture(texture), GL_TRUE);
    glDeleteTextures(1, &texture);
}

namespace {

void PushKey(Uint32 type, SDL_Scancode scancode) {
    SDL_Event event{};
    event.type = type;
    event.key.keysym.scancode = scancode;
    SDL_PushEvent(&event);
}

void PushButton(Uint32 type, Uint8 button) {
    SDL_Event event{};
    event.type = type;
    event.button.button = button;
    SDL_PushEvent(&event);
}

void PushWindowEvent(Uint8 kind) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    // Takes the window from the current GL context, so the fixture's window must be open and
    // current when this is called.
    event.window.windowID = SDL_GetWindowID(SDL_GL_GetCurrentWindow());
    event.window.event = kind;
    SDL_PushEvent(&event);
}

void PushDrop(Uint32 type, const char* path) {
    SDL_Event event{};
    event.type = type;
    // SDL hands the receiver of a drop event a string to release with SDL_free, so the path is
    // copied with SDL's own allocator instead of passing the literal.
    event.drop.file = path != nullptr ? SDL_strdup(path) : nullptr;
    SDL_PushEvent(&event);
}

} // namespace

TEST_F(PlatformWindowTest, OnePumpTranslatesEveryPendingEvent) {
    RecordedWindowEvents events;
    window.PumpEvents(events);  // what the desktop sent at creation
    events.log.clear();

    PushKey(SDL_KEYDOWN, SDL_SCANCODE_KP_ENTER);
    PushKey(SDL_KEYUP, SDL_SCANCODE_RCTRL);
    PushKey(SDL_KEYDOWN, SDL_SCANCODE_LGUI);  // no virtual key: dropped
    PushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT);
    PushButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_X2);
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.y = 2;
    // A flipped wheel reports its movement with the opposite sign, so y = 2 has to arrive as -2.
    wheel.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
    SDL_PushEvent(&wheel);
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    SDL_strlcpy(text.text.text, "\xc3\xa9", sizeof text.text.text);
    SDL_PushEvent(&text);
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.x = 12;
    motion.motion.y = 34;
    SDL_PushEvent(&motion);
    // Two files dropped between one begin and one complete produce a single log entry, for the
    // first file.
    PushDrop(SDL_DROPBEGIN, nullptr);
    PushDrop(SDL_DROPFILE, "/tmp/first.xml");
    PushDrop(SDL_DROPFILE, "/tmp/second.xml");
    PushDrop(SDL_DROPCOMPLETE, nullptr);
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    PushWindowEvent(SDL_WINDOWEVENT_SIZE_CHANGED);
    PushWindowEvent(SDL_WINDOWEVENT_CLOSE);
    window.PumpEvents(events);

    // Entries keep the order in which the events were pushed. The right button is logged as 2 and
    // X2 as 6, and the resize carries the window's real size because the pushed event holds none.
    // Motion adds no entry; it shows only in the cursor position below.
    const std::vector<std::string> expected = {
        "down 13", "up 163", "down 2", "up 6", "wheel -2", "text \xc3\xa9", "drop /tmp/first.xml",
        "blur", "focus", "resize 320x200", "close",
    };
    EXPECT_EQ(events.log, expected);
    EXPECT_EQ(InputDevices::Instance().CursorX(), 12);
    EXPECT_EQ(InputDevices::Instance().CursorY(), 34);
    events.log.clear();
    // The first pump emptied the queue, so a second one has nothing to report.
    window.PumpEvents(events);
    EXPECT_TRUE(events.log.empty());
}

TEST_F(PlatformWindowTest, TheDisplaysPointerNoLongerMovesAScriptedCursor) {
    RecordedWindowEvents events;
    window.PumpEvents(events);
    // From here on the cursor is scripted: the motion to (12, 34) must leave it at (100, 60),
    // while another SetCursor call still moves it.
    InputDevices::Instance().SetCursor(100, 60, true);
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.x = 12;
    motion.motion.y = 34;
    SDL_PushEvent(&motion);
    window.PumpEvents(events);
    EXPECT_EQ(InputDevices::Instance().CursorX(), 100);
    EXPECT_EQ(InputDevices::Instance().CursorY(), 60);
    InputDevices::Instance().SetCursor(7, 8, true);
    EXPECT_EQ(InputDevices::Instance().CursorX(), 7);
    EXPECT_EQ(InputDevices::Instance().CursorY(), 8);
}

TEST_F(PlatformWindowTest, ClipboardRoundTrip) {
    // The dash is three bytes of UTF-8, so this also covers text beyond ASCII. Setting empty text
    // afterwards must replace the old content.
    SetClipboardText("Level 3 \xe2\x80\x94 copy");
    EXPECT_EQ(GetClipboardText(), "Level 3 \xe2\x80\x94 copy");
    SetClipboardText("");
    EXPECT_EQ(GetClipboardText(), "");
}

// Only GLX contexts serve the extension loader: a display that cannot be reached is reported as such,
// whatever other video driver SDL could fall back to.
TEST(PlatformWindowOpen, AnUnreachableDisplayFailsTheRegistrationWithoutAVideoDriverNamed) {
    // Set before Open, which is where the display is first needed. A plain TEST is used because
    // the fixture would already have opened a window on the reachable display.
    ScopedEnv display("DISPLAY", ":987");
    ScopedEnv driver("SDL_VIDEODRIVER");
    PlatformWindow window;
    bool refused = true;
    EXPECT_EQ(window.Open("Kestrune_Window_unreachable", 320, 200, false, refused), "Fail to register class");
    EXPECT_FALSE(window.IsOpen());
}
