#include "platform/PlatformWindow.h"
#include "platform/Screenshot.h"
#include "platform/SharedGlContext.h"

#include "support/PngImage.h"

#include <GL/glew.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <thread>

namespace {

class PlatformWindowTest : public testing::Test {
protected:
    void SetUp() override {
        bool refused = true;
        ASSERT_EQ(window.Open("Kestrune_Window", 320, 200, false, refused), "");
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
    EXPECT_GE(major * 10 + minor, 33);
    EXPECT_NE(profile & GL_CONTEXT_COMPATIBILITY_PROFILE_BIT, 0);
    // Immediate mode exists only in a compatibility context.
    glBegin(GL_LINES);
    glVertex2f(0.0f, 0.0f);
    glVertex2f(1.0f, 1.0f);
    glEnd();
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    int width = 0;
    int height = 0;
    window.GetDrawableSize(width, height);
    EXPECT_EQ(width, 320);
    EXPECT_EQ(height, 200);
}

TEST_F(PlatformWindowTest, WindowNameAndClassAreTheTitle) {
    for (const char* command : {"xdotool search --name '^Kestrune_Window$'", "xdotool search --classname '^Kestrune_Window$'"}) {
        FILE* pipe = popen(command, "r");
        ASSERT_NE(pipe, nullptr);
        char line[64] = {};
        const bool found = std::fgets(line, sizeof line, pipe) != nullptr;
        pclose(pipe);
        EXPECT_TRUE(found) << command;
    }
}

TEST_F(PlatformWindowTest, ScreenshotHoldsTheDrawnPixels) {
    glViewport(0, 0, 320, 200);
    glClearColor(0.2f, 0.4f, 0.8f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    // A red band over the bottom quarter shows the rows are written top first.
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, 0, 320, 50);
    glClearColor(1.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
    const std::string path = testing::TempDir() + "kestrune_shot.png";
    ASSERT_TRUE(WriteScreenshot(path, 320, 200));

    const PngImage image(path);
    EXPECT_EQ(image.Width(), 320);
    EXPECT_EQ(image.Height(), 200);
    ExpectPixelNear(image, 0, 0, {51, 102, 204});
    ExpectPixelNear(image, 319, 149, {51, 102, 204});
    ExpectPixelNear(image, 0, 150, {255, 0, 0});
    ExpectPixelNear(image, 319, 199, {255, 0, 0});
    std::remove(path.c_str());
    EXPECT_FALSE(WriteScreenshot(testing::TempDir() + "missing-folder/x.png", 320, 200));
}

TEST_F(PlatformWindowTest, SharedContextSeesTheMainContextsObjectsOnAWorker) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    SharedGlContext shared = window.CreateSharedContext();
    ASSERT_TRUE(shared.IsValid());
    // The main context is current again after the creation.
    EXPECT_EQ(glIsTexture(texture), GL_TRUE);

    bool madeCurrent = false;
    bool sawTexture = false;
    std::thread worker([&] {
        madeCurrent = shared.MakeCurrent();
        sawTexture = madeCurrent && glIsTexture(texture) == GL_TRUE;
        shared.Delete();
    });
    worker.join();
    EXPECT_TRUE(madeCurrent);
    EXPECT_TRUE(sawTexture);
    EXPECT_FALSE(shared.IsValid());
    EXPECT_EQ(glIsTexture(texture), GL_TRUE);
    glDeleteTextures(1, &texture);
}
