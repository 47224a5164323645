#pragma once

#include <memory>

#include <gtest/gtest.h>

#include "render/Graphics.h"
#include "render/Mesh.h"
#include "render/PointLight.h"
#include "support/RenderFixture.h"

const Rgba Red{255, 0, 0, 255};
const Rgba Green{0, 255, 0, 255};
const Rgba Blue{0, 0, 255, 255};
const Rgba White{255, 255, 255, 255};
const Rgba Black{0, 0, 0, 255};

// A scratch game folder, a window and a renderer, with frame helpers.
class RendererTest : public ::testing::Test {
protected:
    explicit RendererTest(int width = 320, int height = 180) : scene(width, height)
    {
        graphics = std::make_unique<Graphics>(scene.host);
    }

    // Runs loader steps until no texture is in flight.
    void FinishLoads()
    {
        while (graphics->TextureInFlight())
            graphics->BeginFrame();
    }

    // The frame of a scene state: view 0 lit, the other views unlit, then texts.
    void DrawScene()
    {
        glViewport(0, 0, static_cast<int>(scene.host.windowSize.x), static_cast<int>(scene.host.windowSize.y));
        graphics->SetCurrentView(0);
        graphics->BeginFrame();
        for (unsigned i = 0; i < graphics->ViewCount(); ++i)
            graphics->DrawView(i);
        graphics->DrawTexts();
        graphics->Unbind();
    }

    // The pixel under a world point of an uncentred, unzoomed 16:9 view.
    Rgba At(float x, float y) const
    {
        return scene.Pixel(static_cast<int>((x + 1.0f) / 2.0f * scene.host.windowSize.x),
                           static_cast<int>((y + 1.0f) / 2.0f * scene.host.windowSize.y));
    }

    // A mesh of a solid-colour sprite, size in tiles.
    std::unique_ptr<Mesh> Sprite(const std::string& name, const Rgba& color, Vector2D position, Vector2D tiles,
                                 int drawOrder)
    {
        WriteSolidPng(name, 4, 4, color);
        auto mesh = std::make_unique<Mesh>(1.0f, 1.0f, name);
        mesh->SetPosition(position);
        mesh->SetScale(tiles);
        mesh->drawOrder = drawOrder;
        return mesh;
    }

    // A white light sprite: it adds its whole image to the lighting mask.
    std::unique_ptr<Mesh> LightSprite(Vector2D position, Vector2D tiles, int drawOrder)
    {
        auto mesh = Sprite("Sprites/white.png", White, position, tiles, drawOrder);
        mesh->lightingMask = Vector4(1.0f, 1.0f, 1.0f, 1.0f);
        return mesh;
    }

    // A white point light at full strength without attenuation, at a point of the view (0..1).
    static void WhiteLight(PointLight& light, Vector3 position, float radius)
    {
        light.Position = position;
        light.Radius = radius;
        light.Tint = Vector4(1.0f, 1.0f, 1.0f, 1.0f);
        light.Linear = 0.0f;
        light.Quadratic = 0.0f;
    }

    RenderScene scene;
    std::unique_ptr<Graphics> graphics;
};

// Channel-wise comparison with a tolerance for filtering and rounding.
inline bool Near(const Rgba& a, const Rgba& b, int tolerance = 12)
{
    for (int i = 0; i < 3; ++i)
        if (std::abs(int(a[i]) - int(b[i])) > tolerance)
            return false;
    return true;
}

#define EXPECT_COLOR(actual, expected)                                                                   \
    EXPECT_TRUE(Near(actual, expected)) << "got " << int((actual)[0]) << "," << int((actual)[1]) << "," \
                                        << int((actual)[2])
