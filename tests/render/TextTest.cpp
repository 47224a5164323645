/*
 * Checks the texts a font holds, from drawing and the reuse of ids to unknown ids and resizing,
 * and then the notices that slide and expire. Window pixels count upward from the bottom, so a
 * larger y is higher on the screen. The notice tests advance time with Update() and read positions
 * and counts without drawing.
 */
#include "render/FloatingTextList.h"
#include "render/Font.h"
#include "support/LogCapture.h"

#include "RendererTest.h"

class TextTest : public RendererTest {
protected:
    // Tests that call this more than once with an id in hand rely on getting the same font back.
    Font* font() { return graphics->GetFont("Fonts/AdobeGothicStd-Bold.otf"); }
};

TEST_F(TextTest, TextIsDrawnAtItsPixelPosition)
{
    int id = font()->AddText("II", Vector2D(100.0f, 50.0f), 1.0f);
    font()->GetText(id).color = Color(255, 255, 255, 255);
    DrawScene();
    // A bold capital I of 48 pixels stands about 35 pixels above its baseline.
    int lit = 0;
    for (int x = 100; x < 140; ++x)
        lit += Near(scene.Pixel(x, 60), White, 40);
    EXPECT_GT(lit, 4);
    // The probes lie above the letter's top at about 85, to the right of the text, and below the
    // baseline at 50.
    EXPECT_COLOR(scene.Pixel(100, 120), Black);
    EXPECT_COLOR(scene.Pixel(200, 60), Black);
    EXPECT_COLOR(scene.Pixel(110, 40), Black);
}

TEST_F(TextTest, IdsAreReusedFirstFreedFirst)
{
    Font* f = font();
    int a = f->AddText("a", Vector2D(), 1.0f);
    int b = f->AddText("b", Vector2D(), 1.0f);
    f->AddText("c", Vector2D(), 1.0f);
    f->RemoveText(b);
    f->RemoveText(a);
    // b was freed before a, so it is handed out first; with both taken, numbering goes on at 3.
    EXPECT_EQ(f->AddText("d", Vector2D(), 1.0f), b);
    EXPECT_EQ(f->AddText("e", Vector2D(), 1.0f), a);
    EXPECT_EQ(f->AddText("f", Vector2D(), 1.0f), 3);
}

TEST_F(TextTest, UnknownIdsLogAndDrawNothing)
{
    LogCapture log;
    Font* f = font();
    f->RemoveText(7);
    // An unknown id still yields an entry that can be written to, but what is written there is not
    // drawn.
    TextEntry& ghost = f->GetText(9);
    ghost.text = "XXXX";
    ghost.color = Color(255, 255, 255, 255);
    DrawScene();
    const std::vector<std::string> expected{"ERROR:: Cannot find text id 7 to remove!\n", "ERROR:: Lookup of id 9 failed!\n"};
    EXPECT_EQ(log.ErrorLines(), expected);
    for (int x = 0; x < 320; x += 7)
        EXPECT_COLOR(scene.Pixel(x, 10), Black);
}

TEST_F(TextTest, ResizeKeepsTextsAndGlyphs)
{
    Font* f = font();
    int id = f->AddText("kept", Vector2D(5.0f, 5.0f), 1.0f);
    size_t glyphs = f->GlyphCount();
    graphics->Resize(320, 180);
    EXPECT_EQ(f->GlyphCount(), glyphs);
    EXPECT_EQ(f->GetText(id).text, "kept");
}

TEST_F(TextTest, FloatingNoticesSlideAndExpire)
{
    FloatingTextList notices("Fonts/AdobeGothicStd-Bold.otf");
    TextEntry& first = notices.Add("one");
    EXPECT_FLOAT_EQ(first.y, 180.0f - 60.0f);
    EXPECT_EQ(first.color.g, 255);
    notices.Add("two");
    for (int i = 0; i < 470; ++i)
        notices.Update(1.0f / 60.0f);
    // 470 updates are 7.83 s and both notices still stand; 0.2 s more makes 8.03 s, and only the
    // third, just added, is left.
    EXPECT_EQ(notices.Count(), 2u);
    notices.Add("three");
    notices.Update(0.2f);
    EXPECT_EQ(notices.Count(), 1u);
    notices.Clear();
    EXPECT_EQ(notices.Count(), 0u);
}

// A notice posted while an earlier one still covers the start of the line goes one line down; once
// the earlier one has slid on, the first line is free again.
TEST_F(TextTest, FloatingNoticesPostedTogetherDoNotOverlap)
{
    FloatingTextList notices("Fonts/AdobeGothicStd-Bold.otf");
    const TextEntry& cheat = notices.Add("CHEAT ACTIVATED!");
    const float firstLine = cheat.y;
    notices.Update(1.0f / 60.0f);
    const TextEntry& god = notices.Add("CHEATER: God Mode has been activated");
    // A line still covered at its start pushes a new notice 30 pixels down, so the third, finding
    // two taken, goes down 60.
    EXPECT_FLOAT_EQ(god.y, firstLine - 30.0f);
    EXPECT_FLOAT_EQ(notices.Add("CHEATER: Player has gained x2 speed!").y, firstLine - 60.0f);
    for (int i = 0; i < 60; ++i)
        notices.Update(1.0f / 60.0f);
    EXPECT_FLOAT_EQ(notices.Add("CHEAT DEACTIVATED!").y, firstLine);
}
