#include <vector>

#include "RendererTest.h"

// Meshes at alpha 0 are left out and opaque images at alpha 1 are drawn without
// blending: the picture must be what blending gives, in the lit and the unlit pass.
class SolidDrawTest : public RendererTest {
protected:
    // Draws the frame; the centre's left and right and the underlay above must show these.
    void ExpectLeftRightOverRed(const Rgba& left, const Rgba& right)
    {
        FinishLoads();
        DrawScene();
        EXPECT_COLOR(At(-0.15f, 0.0f), left);
        EXPECT_COLOR(At(0.15f, 0.0f), right);
        EXPECT_COLOR(At(0.0f, 0.6f), Red);
    }
};

namespace {

// 4 x 4, the left half clear, the right half blue.
void WriteHalfClearPng(const std::string& path)
{
    std::vector<std::uint8_t> pixels;
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) {
            const Rgba c = x < 2 ? Rgba{0, 0, 0, 0} : Blue;
            pixels.insert(pixels.end(), c.begin(), c.end());
        }
    WritePng(path, 4, 4, pixels);
}

} // namespace

TEST_F(SolidDrawTest, SpritesOverAnUnderlayShowWhatBlendingShows)
{
    struct Case {
        const char* name;
        bool lit;
        bool halfClear;
        float tintAlpha;
        Rgba left;
        Rgba right;
    };
    const Rgba Mixed{128, 0, 127, 255};
    const Case cases[] = {
        {"opaque, unlit", false, false, 1.0f, Blue, Blue},
        {"opaque, lit", true, false, 1.0f, Blue, Blue},
        {"half clear, unlit", false, true, 1.0f, Red, Blue},
        {"half clear, lit", true, true, 1.0f, Red, Blue},
        {"opaque at half alpha, unlit", false, false, 0.5f, Mixed, Mixed},
        {"opaque at half alpha, lit", true, false, 0.5f, Mixed, Mixed},
        {"opaque at alpha 0, unlit", false, false, 0.0f, Red, Red},
        {"opaque at alpha 0, lit", true, false, 0.0f, Red, Red},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        graphics.reset();
        graphics = std::make_unique<Graphics>(scene.host);
        graphics->GetView(0)->litLimit = c.lit ? 100 : 0;
        auto under = Sprite("Sprites/red.png", Red, Vector2D(0.0f, 0.0f), Vector2D(100, 60), 1);
        auto over = Sprite("Sprites/blue.png", Blue, Vector2D(0.0f, 0.0f), Vector2D(40, 40), 2);
        if (c.halfClear) {
            WriteHalfClearPng("Sprites/halfclear.png");
            over = std::make_unique<Mesh>(1.0f, 1.0f, "Sprites/halfclear.png");
            over->SetScale(40.0f, 40.0f);
            over->drawOrder = 2;
        }
        over->tint.w = c.tintAlpha;
        graphics->AddToView(under.get());
        graphics->AddToView(over.get());
        ExpectLeftRightOverRed(c.left, c.right);
    }
}

// A light sprite adds its image to the lighting mask whatever its tint: alpha 0 does not leave it out.
TEST_F(SolidDrawTest, LightSpriteAtTintAlphaZeroStillLights)
{
    View* view = graphics->GetView(0);
    view->brightness = 0.5f;
    auto lit = Sprite("Sprites/white.png", White, Vector2D(0.0f, 0.0f), Vector2D(100, 60), 1);
    auto light = LightSprite(Vector2D(-0.5f, 0.0f), Vector2D(30, 30), 2);
    light->tint.w = 0.0f;
    graphics->AddToView(lit.get());
    graphics->AddToView(light.get());
    FinishLoads();
    DrawScene();
    EXPECT_GT(At(-0.5f, 0.0f)[0], 240);
    EXPECT_NEAR(At(0.5f, 0.0f)[0], 128, 8);
}

// Solid sprites are drawn first, nearest first, and the rest after them: where solid
// and blended sprites alternate, each pixel must still be the draw order's blend.
TEST_F(SolidDrawTest, AlternatingSolidAndBlendedSpritesKeepTheDrawOrder)
{
    struct Layer {
        const char* png;
        Rgba colour;
        float alpha;
        bool rightHalfOnly;
    };
    struct Case {
        const char* name;
        Layer middle;
        Layer top;
        Rgba left;
        Rgba right;
    };
    const Rgba RedBlue{128, 0, 127, 255};
    const Rgba GreenBlue{0, 128, 127, 255};
    const Case cases[] = {
        {"a solid over a blended one", {"Sprites/blue.png", Blue, 0.5f, false}, {"Sprites/green.png", Green, 1.0f, true},
         RedBlue, Green},
        {"a solid of the underlay's image over a blended one", {"Sprites/blue.png", Blue, 0.5f, false},
         {"Sprites/red.png", Red, 1.0f, true}, RedBlue, Red},
        {"a blended one over a solid", {"Sprites/green.png", Green, 1.0f, true}, {"Sprites/blue.png", Blue, 0.5f, false},
         RedBlue, GreenBlue},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        graphics.reset();
        graphics = std::make_unique<Graphics>(scene.host);
        auto under = Sprite("Sprites/red.png", Red, Vector2D(0.0f, 0.0f), Vector2D(100, 60), 1);
        std::vector<std::unique_ptr<Mesh>> layers;
        int order = 2;
        for (const Layer& layer : {c.middle, c.top}) {
            layers.push_back(layer.rightHalfOnly
                                 ? Sprite(layer.png, layer.colour, Vector2D(0.1f, 0.0f), Vector2D(20, 40), order)
                                 : Sprite(layer.png, layer.colour, Vector2D(0.0f, 0.0f), Vector2D(40, 40), order));
            layers.back()->tint.w = layer.alpha;
            ++order;
        }
        graphics->AddToView(under.get());
        for (auto& layer : layers)
            graphics->AddToView(layer.get());
        ExpectLeftRightOverRed(c.left, c.right);
    }
}

// A light sprite's light is replaced by a solid sprite drawn after it, and lights one drawn before it.
TEST_F(SolidDrawTest, ASolidSpriteCoversTheLightOfLightSpritesBeneathIt)
{
    struct Case {
        const char* name;
        bool lightOnTop;
        int expectedRed;
    };
    const Case cases[] = {{"light sprite beneath the solid", false, 128}, {"light sprite over the solid", true, 255}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        graphics.reset();
        graphics = std::make_unique<Graphics>(scene.host);
        graphics->GetView(0)->brightness = 0.5f;
        auto lit = Sprite("Sprites/white.png", White, Vector2D(0.0f, 0.0f), Vector2D(100, 60), 1);
        auto light = LightSprite(Vector2D(-0.5f, 0.0f), Vector2D(30, 30), c.lightOnTop ? 3 : 2);
        auto cover = Sprite("Sprites/white.png", White, Vector2D(-0.5f, 0.0f), Vector2D(40, 40), c.lightOnTop ? 2 : 3);
        graphics->AddToView(lit.get());
        graphics->AddToView(light.get());
        graphics->AddToView(cover.get());
        FinishLoads();
        DrawScene();
        EXPECT_NEAR(At(-0.5f, 0.0f)[0], c.expectedRed, 16);
        EXPECT_NEAR(At(0.5f, 0.0f)[0], 128, 8);
    }
}
