/*
 * Checks how a page of text is revealed letter by letter and split into display lines. SetPage
 * stores the page, each RevealLetter call moves one letter on and may start a new line, and Lines,
 * Shown and CurrentLine report the state between calls. The wrap width and letter width are passed
 * with each call, so the tests need no font.
 */
#include <gtest/gtest.h>

#include "gameplay/NoteReveal.h"

namespace {

using Lines = std::vector<std::string>;

// Reveals until the page is complete (with a guard against a reveal that never ends).
int RevealAll(NoteReveal& reveal, float wrapWidth, float letterWidth) {
    int calls = 0;
    while (!reveal.IsComplete() && calls < 1000) {
        reveal.RevealLetter(wrapWidth, letterWidth);
        ++calls;
    }
    return calls;
}

} // namespace

TEST(NoteReveal, BackslashNBecomesALineBreakBetweenTheTwoWords) {
    NoteReveal reveal;
    // The page holds a backslash and an n, 12 characters in all, which become one line break and
    // leave 11. The break stays inside a single entry of Lines.
    reveal.SetPage("Hello\\nWorld");
    RevealAll(reveal, 1000.0f, 10.0f);
    EXPECT_EQ(reveal.Page(), "Hello\nWorld");
    EXPECT_EQ(reveal.Lines(), (Lines{"Hello\nWorld"}));
    EXPECT_EQ(reveal.Shown(), reveal.Page().size());
}

TEST(NoteReveal, RevealsOneLetterPerCallAndShowsTheRevealedPart) {
    NoteReveal reveal;
    reveal.SetPage("Key");
    reveal.RevealLetter(1000.0f, 10.0f);
    EXPECT_EQ(reveal.Lines(), (Lines{"K"}));
    reveal.RevealLetter(1000.0f, 10.0f);
    EXPECT_EQ(reveal.Lines(), (Lines{"Ke"}));
    EXPECT_FALSE(reveal.IsComplete());
    reveal.RevealLetter(1000.0f, 10.0f);
    EXPECT_TRUE(reveal.IsComplete());
}

// The width is tested at a space: in "ab cd" two letters make 20 px there, too few for 40, and no
// later space follows that could wrap.
TEST(NoteReveal, WrapsOnlyAtSpacesOnceTheLineIsWideEnough) {
    struct Case {
        const char* name;
        std::string page;
        float wrapWidth;
        float letterWidth;
        Lines lines;
    };
    const Case cases[] = {
        // Four letters of 10 px fill a 40 px line: the next space starts a line, which shows from the
        // word after it.
        {"wraps at the space", "abcd efg", 40.0f, 10.0f, {"abcd", "efg"}},
        {"a long word is never cut", "abcdefgh ij", 40.0f, 10.0f, {"abcdefgh", "ij"}},
        {"short enough stays on one line", "ab cd", 40.0f, 10.0f, {"ab cd"}},
        {"no letter width never wraps", "abcd efgh ijkl", 40.0f, 0.0f, {"abcd efgh ijkl"}},
        {"every wide line wraps again", "abcd efgh ijkl", 40.0f, 10.0f, {"abcd", "efgh", "ijkl"}},
    };
    for (const Case& c : cases) {
        NoteReveal reveal;
        reveal.SetPage(c.page);
        RevealAll(reveal, c.wrapWidth, c.letterWidth);
        EXPECT_EQ(reveal.Lines(), c.lines) << c.name;
        EXPECT_EQ(reveal.CurrentLine(), c.lines.size() - 1) << c.name;
    }
}

// The wrap falls on the page's last character, so no word follows to fill the new line; the reveal
// must still reach its end.
TEST(NoteReveal, PageEndingInASpaceAfterAWrapCompletes) {
    NoteReveal reveal;
    reveal.SetPage("abcd ");
    EXPECT_LT(RevealAll(reveal, 40.0f, 10.0f), 1000);
    EXPECT_TRUE(reveal.IsComplete());
    EXPECT_EQ(reveal.Shown(), reveal.Page().size());
}

TEST(NoteReveal, RestartEmptiesTheLinesButKeepsThemAndThePage) {
    NoteReveal reveal;
    reveal.SetPage("abcd efgh");
    RevealAll(reveal, 40.0f, 10.0f);
    ASSERT_EQ(reveal.Lines().size(), 2u);
    reveal.Restart();
    EXPECT_EQ(reveal.Lines(), (Lines{"", ""}));
    EXPECT_EQ(reveal.Shown(), 0u);
    EXPECT_EQ(reveal.CurrentLine(), 0u);
    // The second entry stays behind as an empty string, so there can be more entries than lines in
    // use; CurrentLine tells which one is last.
    reveal.SetPage("xy");
    RevealAll(reveal, 40.0f, 10.0f);
    EXPECT_EQ(reveal.Lines(), (Lines{"xy", ""}));
}
