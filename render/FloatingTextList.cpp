/*
 * Shows short notices that slide to the right on a few text lines and vanish after a set time. The
 * font holds the drawn entries; this list keeps their ids, ages and line numbers, and must remove
 * an entry from the font before forgetting its id.
 */
#include "render/FloatingTextList.h"

#include "render/Font.h"
#include "render/Graphics.h"

namespace {
const float Lifetime = 8.0f;
const float Scale = 0.4f;
const float FirstLineBelowTop = 60.0f;
// Lines go down from the first, one glyph height (48 pixels at the scale) and a little apart.
const float LineStep = 30.0f;
const int Lines = 4;
// A generous width of one character at the scale, and the space kept after a notice.
const float CharacterWidth = 48.0f * Scale * 0.7f;
const float Gap = 20.0f;
}

FloatingTextList::FloatingTextList(const std::string& fontPath) : font_(Graphics::Current()->GetFont(fontPath)) {}

int FloatingTextList::FreeLine() const
{
    for (int line = 0; line < Lines; ++line) {
        bool covered = false;
        for (const Notice& notice : notices_)
            covered = covered || (notice.line == line &&
                                  font_->GetText(notice.id).x < static_cast<float>(notice.text.size()) * CharacterWidth + Gap);
        if (!covered)
            return line;
    }
    return 0;
}

TextEntry& FloatingTextList::Add(const std::string& text)
{
    float windowHeight = Graphics::Current()->Host().WindowSize().y;
    const int line = FreeLine();
    int id = font_->AddText(text, Vector2D(0.0f, windowHeight - FirstLineBelowTop - LineStep * static_cast<float>(line)),
                            Scale);
    notices_.push_back(Notice{text, 0.0f, id, line});
    TextEntry& entry = font_->GetText(id);
    entry.color = Color(0, 255, 255, 255);
    return entry;
}

void FloatingTextList::Update(float dt)
{
    for (auto it = notices_.begin(); it != notices_.end();) {
        // The shift is per call, while the lifetime counts dt.
        font_->GetText(it->id).x += 6.0f;
        it->elapsed += dt;
        if (it->elapsed > Lifetime) {
            font_->RemoveText(it->id);
            it = notices_.erase(it);
        } else {
            ++it;
        }
    }
}

void FloatingTextList::Clear()
{
    for (const Notice& notice : notices_)
        font_->RemoveText(notice.id);
    notices_.clear();
}
