/*
 * Queues debug lines and checks their colours on screen, their grouping by width and their
 * lifetime. Lines collect in the renderer's DebugDraw, and drawing the scene shows and then clears
 * them, so each must be queued again for the next frame.
 */
#include "RendererTest.h"

using DebugDrawTest = RendererTest;

TEST_F(DebugDrawTest, LinesShowTheirOwnColoursOverABoundTexture)
{
    auto sprite = Sprite("Sprites/green.png", Green, Vector2D(0.5f, 0.5f), Vector2D(10, 10), 12);
    graphics->AddToView(sprite.get());
    FinishLoads();
    DebugDraw& lines = graphics->GetDebugDraw();
    lines.DrawLine(Vector2D(-1.0f, 0.0f), Vector2D(1.0f, 0.0f), Vector4(1, 0, 0, 1), 3.0f);
    lines.DrawLine(Vector2D(0.009375f, -1.0f), Vector2D(0.009375f, 1.0f), Vector4(0, 0, 1, 1), 1.0f);
    // Given width 1 after a line of width 3, so the group order checked below cannot come from the
    // order of the calls.
    lines.DrawLine(Vector2D(5.0f, 0.5f), Vector2D(6.0f, 0.5f), Vector4(1, 1, 1, 1), 1.0f);
    EXPECT_EQ(lines.Lines().begin()->first, 1.0f);  // narrowest group first
    glEnable(GL_TEXTURE_2D);  // as an image upload in a compatibility context may leave it
    DrawScene();
    EXPECT_COLOR(At(-0.5f, 0.0f), Red);
    EXPECT_COLOR(scene.Pixel(161, 140), Blue);
    EXPECT_TRUE(lines.Lines().empty());
    DrawScene();
    EXPECT_COLOR(At(-0.5f, 0.0f), Black);
}

TEST_F(DebugDrawTest, TextsDisabledHidesLines)
{
    graphics->textsEnabled = false;
    graphics->GetDebugDraw().DrawBox(Vector2D(-0.5f, -0.5f), Vector2D(0.5f, 0.5f), Vector4(1, 1, 1, 1), 2.0f);
    // A box is stored as four lines even while texts are disabled; the switch takes effect only
    // when the scene is drawn.
    EXPECT_EQ(graphics->GetDebugDraw().Lines().begin()->second.size(), 4u);
    DrawScene();
    EXPECT_COLOR(At(-0.5f, 0.0f), Black);
}
