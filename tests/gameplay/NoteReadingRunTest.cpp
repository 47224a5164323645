#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <string>

#include "support/GameRun.h"
#include "support/PngImage.h"

namespace {

// Pixels of a colour (within the tolerance per channel) in a rectangle of a screenshot.
int CountNear(const PngImage& image, int x0, int y0, int x1, int y1, std::array<int, 3> rgb, int tolerance) {
    int count = 0;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const auto pixel = image.Pixel(x, y);
            count += std::abs(pixel[0] - rgb[0]) <= tolerance && std::abs(pixel[1] - rgb[1]) <= tolerance &&
                     std::abs(pixel[2] - rgb[2]) <= tolerance;
        }
    }
    return count;
}

// What one screenshot shows of the level's text box: its panel below the text, and the text of its
// first two display lines.
struct TextBoxView {
    explicit TextBoxView(const PngImage& image)
        : panel(CountNear(image, 330, 750, 1318, 835, kPanel, 6)),
          firstLine(CountNear(image, 270, 660, 1330, 695, kText, 30)),
          secondLine(CountNear(image, 270, 697, 1330, 730, kText, 30)) {}

    static constexpr std::array<int, 3> kPanel{21, 26, 50};
    static constexpr std::array<int, 3> kText{237, 226, 198};
    static constexpr int kPanelArea = (1318 - 330) * (835 - 750);

    int panel;
    int firstLine;
    int secondLine;
};

} // namespace

// Level0 played up to its note: the player walks right to it and opens it with E, skips the letters
// of the first page (which wraps onto a second line), turns to the second and third pages and closes
// the box.
TEST(NoteReadingRun, PlayerReadsTheNoteByThePathPageByPage) {
    GameRun run;
    const std::string script = "0 move 4 4\n"
                               "380 tap SPACE\n440 tap SPACE\n500 tap SPACE\n560 tap SPACE\n" // the splash pictures
                               "650 tap ENTER\n"                                              // PLAY
                               "830 down D\n880 up D\n"                                       // to the note
                               "900 shot walked.png\n"
                               "910 tap E\n960 shot open.png\n"    // letters appearing
                               "970 tap E\n980 shot page1.png\n"   // the whole first page
                               "990 tap E\n1010 tap E\n"           // the second page, shown whole
                               "1020 tap E\n1030 shot page3.png\n" // the third page starts
                               "1040 tap E\n1050 tap E\n1060 shot closed.png\n"
                               "1070 quit\n";
    const GameRun::Result result = run.Start({}, script);
    ASSERT_FALSE(result.timedOut);
    ASSERT_EQ(result.exitStatus, 0) << result.errors;

    const auto view = [&run](const char* name) { return TextBoxView(PngImage((run.GameDir() / name).string())); };
    const TextBoxView walked = view("walked.png");
    const TextBoxView open = view("open.png");
    const TextBoxView page1 = view("page1.png");
    const TextBoxView page3 = view("page3.png");
    const TextBoxView closed = view("closed.png");

    EXPECT_LT(walked.panel, TextBoxView::kPanelArea / 20);
    EXPECT_GT(open.panel, TextBoxView::kPanelArea * 8 / 10);
    EXPECT_GT(open.firstLine, 50);
    EXPECT_EQ(open.secondLine, 0);
    EXPECT_GT(page1.firstLine, open.firstLine * 2);
    EXPECT_GT(page1.secondLine, 100);
    EXPECT_GT(page3.panel, TextBoxView::kPanelArea * 8 / 10);
    EXPECT_GT(page3.firstLine, 0);
    EXPECT_LT(page3.firstLine, page1.firstLine / 4);
    EXPECT_LT(closed.panel, TextBoxView::kPanelArea / 20);
    EXPECT_EQ(closed.firstLine, 0);
}
