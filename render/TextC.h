#pragma once

#include <string>

#include "core/Vector2D.h"
#include "core/Vector4.h"
#include "world/Component.h"

class Font;
class TransformC;

// A line of text at its entity's screen position (plus an offset), scaled with the camera zoom,
// with an optional outline: a second copy registered first, so drawn behind it, in another colour.
class TextC final : public Component {
public:
    static constexpr ComponentType kType = ComponentTypes::Text;
    // Outline id while no outline text is registered; fonts hand out no negative id.
    static constexpr int kNoOutline = -1;

    TextC();
    ~TextC() override;

    void Initialize() override;
    void Exit() override;
    void Update(float dt) override;
    void DebugDraw() override;

    // The registered texts take the new text over at the next update.
    void Change_Text(std::string text) { displayText = std::move(text); }
    // Alpha 0, shown at once.
    void Hide();

    int GetTextId() const { return textId_; }
    int GetOutlineId() const { return outlineId_; }
    Font* GetFont() const { return font_; }
    // Placed from the next update on.
    float GetSize() const { return size_; }
    void SetSize(float size) { size_ = size; }
    const Vector2D& GetOffset() const { return offset_; }
    void SetOffset(const Vector2D& offset) { offset_ = offset; }

    std::string displayText;
    Vector4 color{0.0f, 0.0f, 0.0f, 1.0f};

private:
    // Position, colour, zoomed scale and text of one registered entry.
    void Place(int id, const Vector2D& worldOffset, const Vector4& entryColor);
    void Refresh(float alphaWhenInvisible);
    void AddOutline();
    void RemoveTexts();
    Vector2D Pixel(const Vector2D& worldOffset) const;

    Vector2D outlineOffset_{-0.0004f, -0.0004f};
    Font* font_ = nullptr;
    std::string fontName_ = "Fonts/chiller.ttf";
    std::string fontNameInUse_;
    float size_ = 12.0f;
    Vector2D offset_;
    int textId_ = -1;
    int outlineId_ = kNoOutline;
    bool outline_ = false;
    TransformC* transform_ = nullptr;
    Vector4 outlineColor_{0.0f, 0.0f, 0.0f, 1.0f};
};
