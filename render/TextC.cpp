/*
 * Keeps one or two entries in a font in step with an entity. Initialize registers them, or
 * rewrites them when the font is unchanged, and each Update or DebugDraw goes through Refresh and
 * Place to copy position, colour, scale and text into them. The entries are held by id and belong
 * to the font in font_, so ids and font have to change together. RemoveTexts ends that link for
 * Exit, the destructor and a font change.
 */
#include "render/TextC.h"

#include <string>
#include <utility>

#include "core/ScreenMapping.h"
#include "render/Camera.h"
#include "render/CurrentCamera.h"
#include "render/Font.h"
#include "render/Graphics.h"
#include "render/RenderLog.h"
#include "world/TransformC.h"

namespace {

constexpr float kEditorAlpha = 0.5f;

float Zoom()
{
    const Camera* camera = CurrentCamera();
    return camera ? camera->zoom : 1.0f;
}

} // namespace

TextC::TextC()
{
    AddField("Font_Name", &fontName_, "");
    AddField("Display_Text", &displayText, "");
    AddField("Offset", &offset_, "");
    AddField("Color", &color, "If alpha is 0, a faded version will be shown in editor for easier editing.");
    AddField("Size", &size_, "");
    AddField("Outline", &outline_, "");
    AddField("Outline_Offset", &outlineOffset_, "");
    AddField("Outline_Color", &outlineColor_, "");
    AddFunction("Change_Text", &TextC::Change_Text);
    AddLink(&transform_, true);
}

TextC::~TextC() { RemoveTexts(); }

// Reads the window size from the current renderer without a check, so one must exist when this is
// called.
Vector2D TextC::Pixel(const Vector2D& worldOffset) const
{
    Vector2D position = (transform_ ? transform_->position : Vector2D()) + offset_ + worldOffset;
    CameraView view;
    bool hasCamera = CurrentCameraView(view);
    return WorldToPixel(position, hasCamera ? &view : nullptr, Graphics::Current()->Host().WindowSize());
}

void TextC::Place(int id, const Vector2D& worldOffset, const Vector4& entryColor)
{
    TextEntry& entry = font_->GetText(id);
    Vector2D pixel = Pixel(worldOffset);
    entry.x = pixel.x;
    entry.y = pixel.y;
    entry.color = entryColor.ToColor();
    entry.scale = size_ * Zoom();
    entry.text = displayText;
}

void TextC::AddOutline()
{
    Vector2D pixel = Pixel(outlineOffset_);
    // The size is registered without the camera zoom; Place puts the zoomed scale in.
    outlineId_ = font_->AddText(displayText, pixel, size_);
    font_->GetText(outlineId_).color = outlineColor_.ToColor();
}

void TextC::Initialize()
{
    for (const auto& [name, value] : {std::pair<const char*, const Vector4&>{"Color", color},
                                      std::pair<const char*, const Vector4&>{"Outline_Color", outlineColor_}}) {
        if (!value.IsFinite())
            RenderLog(LOG_ERROR, std::string("Text ") + name + " has a channel that is no number: it shows as 0");
    }
    Graphics* graphics = Graphics::Current();
    if (!graphics)
        return;
    if (font_ && fontName_ == fontNameInUse_) {
        // Works on a copy, so the faded editor alpha does not get into color and the text stays
        // invisible in Update.
        Vector4 shown = color;
        if (shown.w == 0.0f)
            shown.w = kEditorAlpha;
        Place(textId_, Vector2D(), shown);
        // Covers an outline switched on since the last Initialize. It must have an id before Place
        // can look it up.
        if (outline_ && outlineId_ == kNoOutline)
            AddOutline();
        if (outline_) {
            Place(outlineId_, outlineOffset_, outlineColor_);
        } else if (outlineId_ != kNoOutline) {
            // Outline switched off: its text would otherwise stay on screen where it was.
            font_->RemoveText(outlineId_);
            outlineId_ = kNoOutline;
        }
        return;
    }
    // The old entries must go while font_ still points to the font that issued their ids.
    RemoveTexts();
    font_ = graphics->GetFont(fontName_);
    if (outline_)
        AddOutline();
    textId_ = font_->AddText(displayText, Pixel(Vector2D()), size_);
    fontNameInUse_ = fontName_;
}

void TextC::Refresh(float alphaWhenInvisible)
{
    if (!font_)
        return;
    // The outline takes the text's real alpha, not the substitute below. For color.w 0 in
    // DebugDraw the text shows at 0.5 while its outline stays at 0.
    outlineColor_.w = color.w;
    Vector4 shown = color;
    if (shown.w == 0.0f)
        shown.w = alphaWhenInvisible;
    Place(textId_, Vector2D(), shown);
    // Entries are only updated here; switching the outline on or off takes effect in Initialize.
    if (outline_ && outlineId_ != kNoOutline)
        Place(outlineId_, outlineOffset_, outlineColor_);
}

// Passing 0 leaves an invisible text invisible, unlike DebugDraw.
void TextC::Update(float) { Refresh(0.0f); }

void TextC::Hide()
{
    color.w = 0.0f;
    Update(0.0f);
}

void TextC::DebugDraw() { Refresh(kEditorAlpha); }

void TextC::Exit() { RemoveTexts(); }

void TextC::RemoveTexts()
{
    // Fonts go with the renderer.
    if (!font_ || !Graphics::Current())
        return;
    font_->RemoveText(textId_);
    if (outlineId_ != kNoOutline)
        font_->RemoveText(outlineId_);
    outlineId_ = kNoOutline;
    // A null font_ turns a later call, such as the destructor's after Exit, into a no-op and sends
    // the next Initialize down the registering path.
    font_ = nullptr;
    fontNameInUse_.clear();
}
