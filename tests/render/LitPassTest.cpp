/*
 * Renders small scenes through the lit pass and reads pixels back to check brightness, point
 * lights, light sprites, ripples, particles and the camera fade. Sprites, lights and particle
 * systems are registered with graphics by address, and FinishLoads runs before the first draw that
 * shows a new image. Sprites and At use coordinates from -1 to 1, while point lights use 0 to 1,
 * so x becomes (x + 1) / 2. Sizes are in tiles of about 0.0146 by 0.025 units.
 */
#include <memory>
#include <vector>

#include "render/Camera.h"
#include "render/PointLight.h"
#include "support/LogCapture.h"
#include "support/ParticlePool.h"

#include "RendererTest.h"

using LitPassTest = RendererTest;

TEST_F(LitPassTest, LitLayerTakesBrightnessAndLightsUnlitLayerDoesNot)
{
    View* view = graphics->GetView(0);
    view->brightness = 0.5f;
    auto lit = Sprite("Sprites/white.png", White, Vector2D(-0.5f, 0.0f), Vector2D(50, 60), 3);
    auto unlit = Sprite("Sprites/white.png", White, Vector2D(0.5f, 0.0f), Vector2D(50, 60), 12);
    graphics->AddToView(lit.get());
    graphics->AddToView(unlit.get());
    PointLight light;
    WhiteLight(light, Vector3(0.25f, 0.5f, 0.0f), 0.2f); // the lit sprite's centre, in view coordinates
    graphics->AddLight(&light);
    FinishLoads();
    DrawScene();
    Rgba litEdge = At(-0.5f, 0.5f);
    Rgba litCentre = At(-0.5f, 0.0f);
    // Half of 255 is about 128. The point lies on the sprite, which reaches 0.75 up, but outside
    // the light's range.
    EXPECT_NEAR(litEdge[0], 128, 8);
    EXPECT_GT(litCentre[0], 200);
    EXPECT_COLOR(At(0.5f, 0.0f), White);
    EXPECT_COLOR(At(0.5f, 0.5f), White);
    EXPECT_TRUE(lit->culled == false && unlit->culled == false);
}

TEST_F(LitPassTest, LightCountBeyondTheArrayIsClampedAndLoggedOnce)
{
    LogCapture log;
    // Graphics keeps the addresses, so each light has its own allocation: growing the vector moves
    // the pointers, not the lights.
    std::vector<std::unique_ptr<PointLight>> lights;
    for (int i = 0; i < Graphics::MaxPointLights + 6; ++i) {
        lights.push_back(std::make_unique<PointLight>());
        graphics->AddLight(lights.back().get());
    }
    DrawScene();
    // The second draw exceeds the limit again, and the warning must not be repeated.
    DrawScene();
    int warnings = 0;
    for (const std::string& line : log.Lines())
        warnings += line.find("point lights") != std::string::npos;
    EXPECT_EQ(warnings, 1);
}

TEST_F(LitPassTest, RippleDrawsARingThenExpires)
{
    Ripple ripple;
    ripple.Position = Vector2D(0.0f, 0.0f);
    // Start and end values are equal, so the ring keeps its shape while its time runs down.
    ripple.Radius = ripple.EndRadius = 0.5f;
    ripple.Border = ripple.EndBorder = 0.1f;
    ripple.Color = ripple.EndColor = Vector4(1.0f, 0.0f, 0.0f, 1.0f);
    ripple.Time = 0.05f;
    graphics->AddRipple(ripple);
    scene.host.deltaTime = 0.02f;
    DrawScene();
    // The ring has a radius of 0.5 and a border of 0.1, so the centre and the point at 0.8 stay
    // clear of it.
    EXPECT_COLOR(At(0.0f, 0.5f), Red);
    EXPECT_COLOR(At(0.0f, 0.0f), Black);
    EXPECT_COLOR(At(0.0f, 0.8f), Black);
    DrawScene();
    // The time of 0.05 falls by 0.02 a draw: 0.03, then 0.01, so the ripple is still there after
    // two draws and gone after the third.
    EXPECT_EQ(graphics->GetView(0)->ripples.size(), 1u);
    DrawScene();
    EXPECT_TRUE(graphics->GetView(0)->ripples.empty());
    EXPECT_COLOR(At(0.0f, 0.5f), Black);
}

TEST_F(LitPassTest, PausedRippleKeepsItsValues)
{
    Ripple ripple;
    graphics->AddRipple(ripple);
    // With no time passing, a draw must leave the ripple at its defaults, neither ageing it nor
    // moving its radius.
    scene.host.deltaTime = 0.0f;
    DrawScene();
    const Ripple& kept = graphics->GetView(0)->ripples.front();
    EXPECT_FLOAT_EQ(kept.Time, 0.5f);
    EXPECT_FLOAT_EQ(kept.Radius, 0.1f);
}

TEST_F(LitPassTest, ParticlesKeepTheirSizeWhenRotatedAndStayUnderTheFade)
{
    WriteSolidPng("Sprites/white.png", 4, 4, White);
    ParticlePool particles("Sprites/white.png", 150);
    for (Mesh& particle : particles.particles) {
        particle.SetScale(6.0f, 6.0f);
        particle.SetRotation(1.5707964f);
    }
    graphics->AddToView(&particles.templateMesh);
    graphics->AddParticleSystem(&particles);
    FinishLoads();
    DrawScene();
    EXPECT_COLOR(At(0.0f, 0.0f), White);
    // Half the height is 0.075, so 0.1 is already outside. The quarter turn makes it only slightly
    // taller, as the width is scaled for the wide screen.
    EXPECT_COLOR(At(0.0f, 0.1f), Black);  // six tiles high: 0.15 world units

    Camera camera;
    graphics->SetCamera(&camera);
    // An opaque black frame mesh is the full fade, and it has to be drawn over the particles.
    camera.frameMesh.tint = Vector4(0.0f, 0.0f, 0.0f, 1.0f);
    FinishLoads();
    DrawScene();
    EXPECT_COLOR(At(0.0f, 0.0f), Black);
    graphics->SetCamera(nullptr);
}

// Systems that follow one another with one image share a draw: the pixels are those of a draw per
// system, each system keeps its own cap of a hundred instances, and the later system stays on top.
TEST_F(LitPassTest, ParticleSystemsOfOneImageDrawAsOnePerSystemWould)
{
    WriteSolidPng("Sprites/white.png", 4, 4, White);
    WriteSolidPng("Sprites/grey.png", 4, 4, Rgba{128, 128, 128, 255});
    auto pool = [](const char* image, int count, Vector2D at, Vector4 tint) {
        auto particles = std::make_unique<ParticlePool>(image, count);
        for (Mesh& particle : particles->particles) {
            particle.SetScale(6.0f, 6.0f);
            particle.SetPosition(at);
            particle.tint = tint;
        }
        return particles;
    };
    const Vector2D faintSpot(-0.4f, 0.0f);
    const Vector2D aside(0.0f, 0.35f);
    const Vector2D opaqueSpot(0.4f, 0.0f);
    // At an alpha of 0.01, a hundred layers cover about 63 per cent and two hundred about 87,
    // leaving out rounding. The brightness thus tells how many instances were drawn, which an
    // opaque tint would hide.
    const Vector4 faint(1.0f, 1.0f, 1.0f, 0.01f);
    // 150 particles exceed the cap of a hundred instances, so the cap is at work in both faint
    // systems.
    auto faintFirst = pool("Sprites/white.png", 150, faintSpot, faint);
    auto faintSecond = pool("Sprites/white.png", 150, faintSpot, faint);
    auto otherImage = pool("Sprites/grey.png", 1, aside, Vector4(1.0f, 1.0f, 1.0f, 1.0f));
    auto red = pool("Sprites/white.png", 1, opaqueSpot, Vector4(1.0f, 0.0f, 0.0f, 1.0f));
    // A tint of 2 makes up for the grey image: 128 * 2 reaches full green, so this system would
    // show plainly if it ended on top.
    auto green = pool("Sprites/grey.png", 1, opaqueSpot, Vector4(0.0f, 2.0f, 0.0f, 1.0f));
    auto blue = pool("Sprites/white.png", 1, opaqueSpot, Vector4(0.0f, 0.0f, 1.0f, 1.0f));
    const std::vector<ParticlePool*> all{faintFirst.get(), faintSecond.get(), otherImage.get(),
                                         red.get(),        green.get(),       blue.get()};
    for (ParticlePool* system : all)
        graphics->AddToView(&system->templateMesh);
    const auto drawInOrder = [&](const std::vector<ParticlePool*>& order) {
        // All systems are removed first so that the order of adding alone sets the draw order. On
        // the first call none has been added yet, so removal has to accept an unknown system.
        for (ParticlePool* system : all)
            graphics->RemoveParticleSystem(system);
        for (ParticlePool* system : order)
            graphics->AddParticleSystem(system);
        FinishLoads();
        DrawScene();
    };
    drawInOrder({faintFirst.get()});
    const Rgba oneSystem = At(faintSpot.x, faintSpot.y);
    // The other image between the faint systems draws them apart.
    drawInOrder({faintFirst.get(), otherImage.get(), faintSecond.get()});
    const Rgba apart = At(faintSpot.x, faintSpot.y);
    drawInOrder({faintFirst.get(), faintSecond.get(), otherImage.get(), red.get(), green.get(), blue.get()});
    const Rgba together = At(faintSpot.x, faintSpot.y);
    EXPECT_EQ(together, apart);
    // If a shared draw capped both systems together at a hundred, this pixel would equal the one
    // from a single system.
    EXPECT_GT(together[0], oneSystem[0] + 20); // both systems' hundred instances
    EXPECT_COLOR(At(aside.x, aside.y), (Rgba{128, 128, 128, 255}));
    // Blue uses the same image as red, with green's image in between. Gathering the systems by
    // image regardless of order would draw blue along with red and leave green on top.
    EXPECT_COLOR(At(opaqueSpot.x, opaqueSpot.y), Blue); // the last system, though its image came before
}

TEST_F(LitPassTest, FadeOfTheMainViewCoversOverlayViewsAndHidesText)
{
    Camera mainCamera;
    graphics->SetCamera(&mainCamera);
    auto background = Sprite("Sprites/white.png", White, Vector2D(), Vector2D(140, 82), 1);
    graphics->AddToView(background.get());
    // SetCamera and AddToView act on the current view, so the switch has to come before the HUD's
    // camera and sprite.
    graphics->SetCurrentView(1);
    Camera hudCamera;
    graphics->SetCamera(&hudCamera);
    auto hud = Sprite("Sprites/green.png", Green, Vector2D(0.5f, 0.5f), Vector2D(20, 20), 5);
    graphics->AddToView(hud.get());
    FinishLoads();
    DrawScene();
    EXPECT_COLOR(At(0.5f, 0.5f), Green);
    EXPECT_COLOR(At(-0.5f, -0.5f), White);

    // Only the main view's camera fades, yet the sprite of view 1 has to turn black as well.
    mainCamera.frameMesh.tint = Vector4(0.0f, 0.0f, 0.0f, 1.0f);
    DrawScene();
    EXPECT_COLOR(At(0.5f, 0.5f), Black);
    EXPECT_COLOR(At(-0.5f, -0.5f), Black);
    // Both cameras are locals, so each view has to let go of its own. The last switch leaves view
    // 0 current.
    graphics->SetCurrentView(1);
    graphics->SetCamera(nullptr);
    graphics->SetCurrentView(0);
    graphics->SetCamera(nullptr);
}

// Frames without light sprites or point lights leave those G-buffer targets out: what the next
// frame shows must not depend on what an earlier frame left in them.
TEST_F(LitPassTest, LightsOfEarlierFramesLeaveNothingBehind)
{
    View* view = graphics->GetView(0);
    view->brightness = 0.5f;
    auto lit = Sprite("Sprites/white.png", White, Vector2D(0.0f, 0.0f), Vector2D(100, 60), 1);
    auto lightSprite = LightSprite(Vector2D(-0.5f, 0.0f), Vector2D(30, 30), 2);
    graphics->AddToView(lit.get());
    graphics->AddToView(lightSprite.get());
    PointLight light;
    // x = 0.75 is (0.5 + 1) / 2. The light sprite sits on the other side, so each kind of light
    // has a pixel of its own.
    WhiteLight(light, Vector3(0.75f, 0.5f, 0.0f), 0.2f); // over (0.5, 0)
    graphics->AddLight(&light);
    FinishLoads();
    DrawScene();
    EXPECT_GT(At(-0.5f, 0.0f)[0], 240);
    EXPECT_GT(At(0.5f, 0.0f)[0], 200);

    graphics->RemoveFromView(lightSprite.get());
    graphics->RemoveLight(&light);
    DrawScene();
    // With both lights gone, the two places must fall back to plain brightness, 0.5 * 255, with no
    // glow left from the frame before.
    EXPECT_NEAR(At(-0.5f, 0.0f)[0], 128, 8);
    EXPECT_NEAR(At(0.5f, 0.0f)[0], 128, 8);

    // The light returns over a sprite of a higher draw order than its own, which it must not light.
    auto above = Sprite("Sprites/white.png", White, Vector2D(0.5f, 0.0f), Vector2D(10, 10), 2);
    light.DrawOrder = 1;
    graphics->AddToView(above.get());
    graphics->AddLight(&light);
    FinishLoads();
    DrawScene();
    EXPECT_NEAR(At(0.5f, 0.0f)[0], 128, 8);
    // The small sprite reaches 0.125 up, so 0.2 shows the lit sprite below it. In view coordinates
    // that is 0.1 from the light, within its range of 0.2.
    EXPECT_GT(At(0.5f, 0.2f)[0], 150);
}

// A light sprite lights only where it is drawn, also where nothing covers the clear colour.
TEST_F(LitPassTest, ALightSpriteElsewhereChangesNoOtherPixel)
{
    // The second clear colour is not black, so a change to uncovered pixels would show there even
    // if black hid it.
    for (const Vector4& clear : {Vector4(0.0f, 0.0f, 0.0f, 1.0f), Vector4(0.4f, 0.2f, 0.0f, 1.0f)}) {
        SCOPED_TRACE(clear.x);
        graphics->SetClearColour(clear);
        graphics->GetView(0)->brightness = 0.5f;
        auto lit = Sprite("Sprites/white.png", White, Vector2D(-0.5f, 0.0f), Vector2D(40, 40), 1);
        graphics->AddToView(lit.get());
        FinishLoads();
        DrawScene();
        const Rgba covered = At(-0.5f, 0.0f);
        const Rgba uncovered = At(0.6f, 0.6f);
        // The light sprite reaches about 0.07 sideways and 0.125 up and down from its centre, far
        // from both sampled points.
        auto lightSprite = LightSprite(Vector2D(0.0f, -0.6f), Vector2D(10, 10), 2);
        graphics->AddToView(lightSprite.get());
        FinishLoads();
        DrawScene();
        // The comparison is exact, because adding the light sprite may not shift these pixels even
        // by rounding.
        EXPECT_EQ(At(-0.5f, 0.0f), covered);
        EXPECT_EQ(At(0.6f, 0.6f), uncovered);
        // Both sprites end with this pass of the loop, so they must leave the view before they are
        // destroyed.
        graphics->RemoveFromView(lightSprite.get());
        graphics->RemoveFromView(lit.get());
    }
    graphics->SetClearColour(Vector4(0.0f, 0.0f, 0.0f, 1.0f));
}
