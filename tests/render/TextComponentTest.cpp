/*
 * Checks how a text component keeps its entries in a font in step with its fields: the outline
 * beneath the text, the scale under a zoomed camera, and the ids it holds when its settings or its
 * font change. TextXml() describes a new component and Reload() gives a living one new fields,
 * after which Initialize() has to run before the font or the ids are read again.
 */
#include <tinyxml2.h>

#include "render/Camera.h"
#include "render/Font.h"
#include "render/TextC.h"

#include "VisualTest.h"

namespace {

const std::string kFont = "Fonts/AdobeGothicStd-Bold.otf";

std::string TextXml(const std::string& fields)
{
    return "<Text>" + Group("strings", "<Font_Name>" + kFont + "</Font_Name><Display_Text>IIII</Display_Text>") +
           fields + "</Text>";
}

// The document is gone when this returns, so Load must copy whatever it keeps.
void Reload(TextC& text, const std::string& groups)
{
    tinyxml2::XMLDocument document;
    document.Parse(("<Text>" + groups + "</Text>").c_str());
    text.Load(document.FirstChildElement());
}

} // namespace

using TextComponentTest = VisualTest;

TEST_F(TextComponentTest, OutlineIsDrawnBehindTheText)
{
    Camera camera;
    graphics->SetCamera(&camera);
    TextC& text = *Spawn(Vector2D(-0.5f, 0.0f),
                         TextXml(Group("bools", "<Outline>true</Outline>") + Group("floats", "<Size>1</Size>") +
                                 Group("vec2ds", "<Outline_Offset x=\"0\" y=\"0\"/>") +
                                 Group("vec3ds", "<Color x=\"1\" y=\"1\" z=\"1\" w=\"1\"/>"
                                                 "<Outline_Color x=\"1\" y=\"0\" z=\"0\" w=\"1\"/>")))
                       .GetComponent<TextC>();
    Step();
    DrawScene();
    // The text starts at pixel (80, 90), the corner of the scanned area. With an offset of zero
    // the outline lies exactly under the letters, so red pixels would mean that it was drawn over
    // them.
    int white = 0;
    int red = 0;
    for (int x = 80; x < 160; ++x)
        for (int y = 90; y < 130; ++y) {
            Rgba pixel = scene.Pixel(x, y);
            white += Near(pixel, White, 40);
            red += pixel[0] > 100 && pixel[1] < 60;
        }
    EXPECT_GT(white, 20);
    EXPECT_EQ(red, 0);
    // The outline's own alpha is 1, but it follows the text's alpha down to 0.2.
    text.color.w = 0.2f;
    Step();
    EXPECT_EQ(text.GetFont()->GetText(text.GetOutlineId()).color.a, Vector4(0, 0, 0, 0.2f).ToColor().a);
    graphics->SetCamera(nullptr);
}

TEST_F(TextComponentTest, ScaleFollowsTheZoomAndInvisibleTextIsFaintInTheEditor)
{
    Camera camera;
    camera.zoom = 2.0f;
    graphics->SetCamera(&camera);
    TextC& text = *Spawn(Vector2D(), TextXml(Group("floats", "<Size>0.25</Size>") +
                                             Group("vec3ds", "<Color x=\"1\" y=\"1\" z=\"1\" w=\"0\"/>")))
                       .GetComponent<TextC>();
    text.Change_Text("changed");
    Step();
    const TextEntry& entry = text.GetFont()->GetText(text.GetTextId());
    // The size is multiplied by the zoom: 0.25 * 2 = 0.5.
    EXPECT_FLOAT_EQ(entry.scale, 0.5f);
    EXPECT_EQ(entry.text, "changed");
    EXPECT_EQ(entry.color.a, 0);
    // entry refers to the font's own entry, so the alpha set by DebugDraw() is seen without
    // another lookup.
    text.DebugDraw();
    EXPECT_EQ(entry.color.a, Vector4(0, 0, 0, 0.5f).ToColor().a);
    graphics->SetCamera(nullptr);
}

TEST_F(TextComponentTest, FontChangeForgetsTheOutlineOfTheOldFont)
{
    TextC& text = *Spawn(Vector2D(), TextXml(Group("bools", "<Outline>true</Outline>"))).GetComponent<TextC>();
    Font* first = text.GetFont();
    int outlineId = text.GetOutlineId();
    EXPECT_LT(outlineId, text.GetTextId());  // registered first, drawn beneath
    text.Initialize();
    EXPECT_EQ(text.GetOutlineId(), outlineId);
    Reload(text, Group("bools", "<Outline>false</Outline>"));
    text.Initialize();
    EXPECT_EQ(text.GetOutlineId(), TextC::kNoOutline);
    Reload(text, Group("bools", "<Outline>true</Outline>"));
    text.Initialize();
    outlineId = text.GetOutlineId();
    EXPECT_NE(outlineId, TextC::kNoOutline);

    Reload(text, Group("bools", "<Outline>false</Outline>") +
                     Group("strings", "<Font_Name>Fonts/chiller.ttf</Font_Name>"));
    text.Initialize();
    EXPECT_NE(text.GetFont(), first);
    EXPECT_EQ(text.GetOutlineId(), TextC::kNoOutline);
    // Freed ids are handed out again, so this text may get an id that the component once held in
    // the old font; Exit() must not remove it there.
    int stranger = first->AddText("someone else's", Vector2D(), 1.0f);
    text.Exit();
    EXPECT_EQ(first->GetText(stranger).text, "someone else's");
}
