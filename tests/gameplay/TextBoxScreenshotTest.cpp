#include "ControllerXml.h"
#include "GameplayFiles.h"
#include "TextBoxLevel.h"
#include "core/Model.h"
#include "gameplay/NotesC.h"

namespace {

using gameplay_xml::Gridbox;
using gameplay_xml::Identified;

const Rgba kBoxColor{40, 60, 200, 255};

bool IsBox(const Rgba& pixel) {
    return std::abs(pixel[0] - kBoxColor[0]) < 20 && std::abs(pixel[1] - kBoxColor[1]) < 20 &&
           std::abs(pixel[2] - kBoxColor[2]) < 20;
}

bool IsText(const Rgba& pixel) { return pixel[0] > 200 && pixel[1] > 200 && pixel[2] > 200; }

struct Counts {
    int box = 0;
    int text = 0;
};

// Box and text pixels in a rectangle of the back buffer (from the lower-left corner).
Counts CountPixels(const RenderScene& render, int x0, int y0, int x1, int y1) {
    Counts counts;
    for (int x = x0; x < x1; ++x) {
        for (int y = y0; y < y1; ++y) {
            const Rgba pixel = render.Pixel(x, y);
            counts.box += IsBox(pixel);
            counts.text += IsText(pixel);
        }
    }
    return counts;
}

} // namespace

// The box is 90 x 27 tiles (its 20 x 6 times 4.5 at zoom 1), centred 0.45 below the camera: on a
// 320 x 180 window it covers about x 56..266 and y 20..81 (from the bottom); the text starts 12 px
// right of its left edge and 30 px below its top.
TEST(TextBoxScreenshot, OpenBoxShowsItsTextOverItsPicture) {
    TextBoxLevel level(
        PlayerObject(TextBoxLevel::kPlayerCell) +
        Gridbox(TextBoxLevel::kBoxCell,
                Identified("Text_Window_S") + "<Mesh>" + Fields("strings", "<Texture>Sprites/note_box.png</Texture>") +
                    Fields("vec2ds", "<Size x=\"20\" y=\"6\"/>") + Fields("ints", "<Draw_Layer>20</Draw_Layer>") +
                    "</Mesh><Notes>" + Fields("floats", "<Letter_per_Seconds>600</Letter_per_Seconds>") +
                    Fields("vec2ds", "<Offset x=\"0\" y=\"-0.1\"/><TextOffset x=\"12\" y=\"30\"/>"
                                     "<WrapPosition x=\"0.9\" y=\"0\"/>") +
                    "</Notes>"));
    WriteSolidPng("Sprites/note_box.png", 8, 8, kBoxColor);
    level.graphics.ReloadTextures();
    level.FinishLoads();
    NotesC& box = level.Get<NotesC>("Text_Window_S");

    level.Frame();
    level.Draw();
    const Counts closed = CountPixels(level.render, 60, 22, 262, 79);
    EXPECT_EQ(closed.box, 0);
    EXPECT_EQ(closed.text, 0);

    box.SetLines({"HELLO LAMP"});
    box.Open(ComponentMessage{NotesC::kOpenRequest, 1, nullptr}, true);
    level.Frame(30);
    ASSERT_TRUE(box.GetReveal().IsComplete());
    level.Draw();
    const Counts open = CountPixels(level.render, 60, 22, 262, 79);
    EXPECT_GT(open.box, 8000);
    EXPECT_GT(open.text, 600);
    // The text lies in the box's left part, on its first line.
    EXPECT_GT(CountPixels(level.render, 60, 40, 240, 79).text, open.text * 9 / 10);
    EXPECT_EQ(CountPixels(level.render, 0, 100, 320, 180).box, 0);
    level.render.Swap();
}
