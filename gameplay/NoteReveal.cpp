#include "gameplay/NoteReveal.h"

namespace {

const std::string kLineBreak = "\\n";

} // namespace

void NoteReveal::Restart() {
    shown_ = 0;
    lineStart_ = 0;
    lettersOnLine_ = 0;
    lineIndex_ = 0;
    for (std::string& line : lines_) {
        line.clear();
    }
}

bool NoteReveal::LineBreakFollows() const { return page_.compare(shown_, kLineBreak.size(), kLineBreak) == 0; }

void NoteReveal::TurnLineBreakIntoNewline() {
    if (shown_ < page_.size() && LineBreakFollows()) {
        page_.replace(shown_, kLineBreak.size(), "\n");
    }
}

void NoteReveal::RevealLetter(float wrapWidth, float letterWidth) {
    if (lettersOnLine_ == 0 && shown_ < page_.size() && page_[shown_] == ' ') {
        // A display line that begins at the space it wrapped on shows from the letter after it.
        if (lineStart_ == shown_) {
            ++lineStart_;
        }
        ++shown_;
    }
    // A page ending in the skipped space is complete: reading on would pass its end.
    if (IsComplete()) {
        return;
    }
    TurnLineBreakIntoNewline();
    if (page_[shown_] == ' ' && wrapWidth <= static_cast<float>(lettersOnLine_) * letterWidth) {
        lineStart_ = shown_;
        ++lineIndex_;
        if (lineIndex_ >= lines_.size()) {
            lines_.emplace_back();
        }
        lettersOnLine_ = 0;
        return;
    }
    ++shown_;
    lines_[lineIndex_] = page_.substr(lineStart_, shown_ - lineStart_);
    ++lettersOnLine_;
    if (LineBreakFollows()) {
        lettersOnLine_ = 0;
    }
}
