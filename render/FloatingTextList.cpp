#include "render/FloatingTextList.h"

#include "render/Font.h"
#include "render/Graphics.h"

namespace {
const float Lifetime = 8.0f;
}

FloatingTextList::FloatingTextList(const std::string& fontPath) : font_(Graphics::Current()->GetFont(fontPath)) {}

TextEntry& FloatingTextList::Add(const std::string& text)
{
    float windowHeight = Graphics::Current()->Host().WindowSize().y;
    int id = font_->AddText(text, Vector2D(0.0f, windowHeight - 60.0f), 0.4f);
    notices_.push_back(Notice{text, 0.0f, id});
    TextEntry& entry = font_->GetText(id);
    entry.color = Color(0, 255, 255, 255);
    return entry;
}

void FloatingTextList::Update(float dt)
{
    for (auto it = notices_.begin(); it != notices_.end();) {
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
