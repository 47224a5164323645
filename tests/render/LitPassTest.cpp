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
    light.Position = Vector3(0.25f, 0.5f, 0.0f);  // the lit sprite's centre, in view coordinates
    light.Radius = 0.2f;
    light.Tint = Vector4(1.0f, 1.0f, 1.0f, 1.0f);
    light.Linear = 0.0f;
    light.Quadratic = 0.0f;
    graphics->AddLight(&light);
    FinishLoads();
    DrawScene();
    Rgba litEdge = At(-0.5f, 0.5f);
    Rgba litCentre = At(-0.5f, 0.0f);
    EXPECT_NEAR(litEdge[0], 128, 8);
    EXPECT_GT(litCentre[0], 200);
    EXPECT_COLOR(At(0.5f, 0.0f), White);
    EXPECT_COLOR(At(0.5f, 0.5f), White);
    EXPECT_TRUE(lit->culled == false && unlit->culled == false);
}

TEST_F(LitPassTest, LightCountBeyondTheArrayIsClampedAndLoggedOnce)
{
    LogCapture log;
    std::vector<std::unique_ptr<PointLight>> lights;
    for (int i = 0; i < Graphics::MaxPointLights + 6; ++i) {
        lights.push_back(std::make_unique<PointLight>());
        graphics->AddLight(lights.back().get());
    }
    DrawScene();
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
    ripple.Radius = ripple.EndRadius = 0.5f;
    ripple.Border = ripple.EndBorder = 0.1f;
    ripple.Color = ripple.EndColor = Vector4(1.0f, 0.0f, 0.0f, 1.0f);
    ripple.Time = 0.05f;
    graphics->AddRipple(ripple);
    scene.host.deltaTime = 0.02f;
    DrawScene();
    EXPECT_COLOR(At(0.0f, 0.5f), Red);
    EXPECT_COLOR(At(0.0f, 0.0f), Black);
    EXPECT_COLOR(At(0.0f, 0.8f), Black);
    DrawScene();
    EXPECT_EQ(graphics->GetView(0)->ripples.size(), 1u);
    DrawScene();
    EXPECT_TRUE(graphics->GetView(0)->ripples.empty());
    EXPECT_COLOR(At(0.0f, 0.5f), Black);
}

TEST_F(LitPassTest, PausedRippleKeepsItsValues)
{
    Ripple ripple;
    graphics->AddRipple(ripple);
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
    EXPECT_COLOR(At(0.0f, 0.1f), Black);  // six tiles high: 0.15 world units

    Camera camera;
    graphics->SetCamera(&camera);
    camera.frameMesh.tint = Vector4(0.0f, 0.0f, 0.0f, 1.0f);
    FinishLoads();
    DrawScene();
    EXPECT_COLOR(At(0.0f, 0.0f), Black);
    graphics->SetCamera(nullptr);
}

TEST_F(LitPassTest, FadeOfTheMainViewCoversOverlayViewsAndHidesText)
{
    Camera mainCamera;
    graphics->SetCamera(&mainCamera);
    auto background = Sprite("Sprites/white.png", White, Vector2D(), Vector2D(140, 82), 1);
    graphics->AddToView(background.get());
    graphics->SetCurrentView(1);
    Camera hudCamera;
    graphics->SetCamera(&hudCamera);
    auto hud = Sprite("Sprites/green.png", Green, Vector2D(0.5f, 0.5f), Vector2D(20, 20), 5);
    graphics->AddToView(hud.get());
    FinishLoads();
    DrawScene();
    EXPECT_COLOR(At(0.5f, 0.5f), Green);
    EXPECT_COLOR(At(-0.5f, -0.5f), White);

    mainCamera.frameMesh.tint = Vector4(0.0f, 0.0f, 0.0f, 1.0f);
    DrawScene();
    EXPECT_COLOR(At(0.5f, 0.5f), Black);
    EXPECT_COLOR(At(-0.5f, -0.5f), Black);
    graphics->SetCurrentView(1);
    graphics->SetCamera(nullptr);
    graphics->SetCurrentView(0);
    graphics->SetCamera(nullptr);
}
