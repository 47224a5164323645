#pragma once

#include <cstddef>
#include <string>
#include <vector>

// The letter-by-letter reveal of one page of a text box. The revealed part is split into display
// lines: a line wraps at a space once its letters are as wide as the wrap width, and the two
// characters backslash and "n" become a line break when the reveal reaches them.
class NoteReveal {
public:
    // Replaces the page; what is already shown is kept.
    void SetPage(std::string page) { page_ = std::move(page); }
    const std::string& Page() const { return page_; }
    // Back to the start of the page with every display line emptied (the lines stay).
    void Restart();
    // The reveal of the next line starts from no letters.
    void StartLine() { lettersOnLine_ = 0; }

    // Reveals one more letter, or wraps to a new display line instead.
    void RevealLetter(float wrapWidth, float letterWidth);
    bool IsComplete() const { return shown_ >= page_.size(); }
    std::size_t Shown() const { return shown_; }

    // The display lines; the current one is the last the reveal wrote to.
    const std::vector<std::string>& Lines() const { return lines_; }
    std::size_t CurrentLine() const { return lineIndex_; }

private:
    void TurnLineBreakIntoNewline();
    bool LineBreakFollows() const;

    std::string page_;
    std::size_t shown_ = 0;
    std::size_t lineStart_ = 0;
    int lettersOnLine_ = 0;
    std::vector<std::string> lines_{std::string()};
    std::size_t lineIndex_ = 0;
};
