/*
 * Deletes one shader source from the scratch folder, reloads the shaders and checks that the
 * failure is logged step by step and that a sprite is still drawn.
 */
#include <filesystem>

#include "support/LogCapture.h"

#include "RendererTest.h"

using ShaderTest = RendererTest;

TEST_F(ShaderTest, MissingSourceIsLoggedAndRenderingGoesOn)
{
    std::filesystem::remove("Shaders/ripple.frag");
    LogCapture log;
    graphics->LoadShaders();
    auto lines = log.Lines();
    auto loading = std::find(lines.begin(), lines.end(), "SYSTEM:: Loading shader Shaders/ripple.frag\n");
    ASSERT_NE(loading, lines.end());
    ASSERT_LT(loading + 2, lines.end());
    // rfind at position 0 compares only the start of the line, as the rest may vary with the
    // driver.
    EXPECT_EQ((loading + 1)->rfind("CRITICAL ERROR:: SHADER::FRAGMENT::COMPILATION_FAILED", 0), 0u);
    EXPECT_EQ((loading + 2)->rfind("CRITICAL ERROR:: SHADER::PROGRAM::LINKING_FAILED", 0), 0u);
    auto sprite = Sprite("Sprites/green.png", Green, Vector2D(), Vector2D(40, 40), 12);
    graphics->AddToView(sprite.get());
    FinishLoads();
    DrawScene();
    EXPECT_COLOR(At(0.0f, 0.0f), Green);
}
