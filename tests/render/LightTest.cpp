/*
 * Exercises the light component in its two forms, a point light and a sprite with a shape image,
 * by spawning entities from XML fields and stepping them. The switch, flicker, size pulse, facing
 * and camera are changed through the component, and the results are read from its tint, light
 * data, mesh or the drawn pixels. Changes to the switch, facing or camera are followed by Step
 * before the light data, mesh or pixels are read.
 */
#include "render/Camera.h"
#include "render/LightC.h"
#include "support/LogCapture.h"

#include "VisualTest.h"

class LightTest : public VisualTest {
protected:
    LightC& Light(Vector2D at, const std::string& fields)
    {
        // The reference points into the spawned entity, so it holds only as long as that entity
        // lives.
        return *Spawn(at, "<Light>" + fields + "</Light>").GetComponent<LightC>();
    }
};

// Draw order 3 lies below the view's lit limit of 10 and order 12 above it, so only the left
// sprite is dimmed by the brightness and lit by the lamp.
TEST_F(LightTest, PointLightBrightensTheLitLayerOnly)
{
    Camera camera;
    graphics->SetCamera(&camera);
    graphics->GetView(0)->brightness = 0.2f;
    auto lit = Sprite("Sprites/white.png", White, Vector2D(-0.5f, 0.0f), Vector2D(50, 60), 3);
    auto unlit = Sprite("Sprites/white.png", White, Vector2D(0.5f, 0.0f), Vector2D(50, 60), 12);
    graphics->AddToView(lit.get());
    graphics->AddToView(unlit.get());
    LightC& light = Light(Vector2D(-0.5f, 0.0f), Group("floats", "<Range>0.2</Range><Linear>0</Linear>"
                                                                 "<Quadratic>0</Quadratic>") +
                                                     Group("vec3ds", "<Tint x=\"1\" y=\"1\" z=\"1\" w=\"1\"/>"));
    FinishLoads();
    DrawScene();
    // A brightness of 0.2 turns white into 0.2 * 255 = 51.
    EXPECT_NEAR(At(-0.5f, 0.0f)[0], 51, 8);  // registered but switched off
    light.Turn_On();
    Step();
    DrawScene();
    EXPECT_GT(At(-0.5f, 0.0f)[0], 200);
    // This point is on the lit sprite but outside the light's range, so it keeps the dimmed value.
    EXPECT_NEAR(At(-0.5f, 0.5f)[0], 51, 8);
    EXPECT_COLOR(At(0.5f, 0.0f), White);
    light.Light_Switch();
    EXPECT_FALSE(light.IsTurnedOn());
    light.Light_Switch();
    // Switching off and on again has to bring back the full alpha of the Tint field.
    EXPECT_FLOAT_EQ(light.GetTint().w, 1.0f);
    graphics->SetCamera(nullptr);
}

TEST_F(LightTest, FlickerStepsThroughItsColoursFromTheSecond)
{
    LightC& light = Light(Vector2D(), Group("bools", "<Turned_On>true</Turned_On>"));
    const Vector4 red(1, 0, 0, 1), green(0, 1, 0, 1), blue(0, 0, 1, 1);
    // Stopping without a start must not overwrite the tint with a saved colour that was never
    // taken.
    light.Stop_Flickering();  // before any start: the tint stays
    EXPECT_FLOAT_EQ(light.GetTint().x, 1.0f);
    EXPECT_FLOAT_EQ(light.GetTint().w, 0.5f);
    LogCapture log;
    // An empty colour list is refused with one error line and must not start a flicker.
    light.Start_Flickering(0.1f, {});
    EXPECT_EQ(log.ErrorLines().size(), 1u);
    light.Start_Flickering(0.1f, {red, green, blue});
    // A start during a running flicker is ignored: the colours expected below still come from the
    // first list.
    light.Start_Flickering(0.1f, {blue});
    // Each update of 0.11 s passes one interval of 0.1 s. The list starts at its second colour and
    // wraps from blue to red.
    const Vector4 expected[] = {green, blue, red, green};
    for (const Vector4& colour : expected) {
        light.Update(0.11f);
        EXPECT_FLOAT_EQ(light.GetTint().y, colour.y);
        EXPECT_FLOAT_EQ(light.GetTint().z, colour.z);
    }
    light.Stop_Flickering();
    // Stopping restores the tint from before the flicker, white, and not the green shown last.
    EXPECT_FLOAT_EQ(light.GetTint().x, 1.0f);
    EXPECT_FLOAT_EQ(light.GetTint().y, 1.0f);
}

TEST_F(LightTest, SizePulseTurnsPerAxis)
{
    struct Case {
        Vector2D adjust;
        Vector2D afterOne, afterTwo;
    };
    // The second case has no adjustment on y, so y must stay at 1 while x shrinks to 0.5 and
    // returns.
    const Case cases[] = {
        {Vector2D(0.5f, 0.5f), Vector2D(0.5f, 0.5f), Vector2D(1.0f, 1.0f)},
        {Vector2D(0.5f, 0.0f), Vector2D(0.5f, 1.0f), Vector2D(1.0f, 1.0f)},
    };
    for (const Case& c : cases) {
        LightC& light = Light(Vector2D(), Group("floats", "<Size_Speed>1</Size_Speed>") +
                                              Group("vec2ds", "<Size_Adjust x=\"" + std::to_string(c.adjust.x) +
                                                                  "\" y=\"" + std::to_string(c.adjust.y) + "\"/>"));
        // A hundred updates of 0.01 s make one second. The tolerance of 0.011 leaves room for a
        // turn that comes one update late.
        for (int i = 0; i < 100; ++i)
            light.Update(0.01f);
        EXPECT_NEAR(light.GetLight().Size.x, c.afterOne.x, 0.011f);
        EXPECT_NEAR(light.GetLight().Size.y, c.afterOne.y, 0.011f);
        for (int i = 0; i < 100; ++i)
            light.Update(0.01f);
        EXPECT_NEAR(light.GetLight().Size.x, c.afterTwo.x, 0.011f);
        EXPECT_NEAR(light.GetLight().Size.y, c.afterTwo.y, 0.011f);
    }
}

// A shaped light's sprite takes its DrawOrder as it is: the default 10 lies at the lit limit.
TEST_F(LightTest, ShapedLightKeepsItsDrawOrderAndMirrors)
{
    WriteSolidPng("Sprites/cone.png", 4, 4, White);
    const LightC& low = Light(Vector2D(), Group("strings", "<Shape>Sprites/cone.png</Shape>") +
                                              Group("ints", "<DrawOrder>3</DrawOrder>"));
    EXPECT_EQ(low.GetMesh().drawOrder, 3);
    LightC& light = Light(Vector2D(0.2f, 0.0f), Group("strings", "<Shape>Sprites/cone.png</Shape>") +
                                                    Group("vec2ds", "<Offset x=\"0.1\" y=\"0\"/>"));
    const Mesh& mesh = light.GetMesh();
    EXPECT_TRUE(mesh.IsRegistered());
    EXPECT_EQ(mesh.drawOrder, 10);
    EXPECT_EQ(graphics->GetView(0)->litLimit, 10);
    light.Turn_On();
    Step();
    // Without a Tint field the mask takes the default alpha of 0.5 once the light is on.
    EXPECT_FLOAT_EQ(mesh.lightingMask.w, 0.5f);
    EXPECT_NEAR(mesh.position.x, 0.3f, 1e-6f);
    light.SetFacing(true);
    // The repeated call must change nothing. If each call flipped the sprite, the scale would be
    // back at 1 and the offset on the right.
    light.SetFacing(true);
    Step();
    EXPECT_FLOAT_EQ(mesh.scale.x, -1.0f);
    // Mirroring also turns the offset round: 0.2 + 0.1 = 0.3 before, 0.2 - 0.1 = 0.1 now.
    EXPECT_NEAR(mesh.position.x, 0.1f, 1e-6f);
    light.Exit();
    EXPECT_FALSE(mesh.IsRegistered());
}

TEST_F(LightTest, PointLightFollowsTheCamera)
{
    Camera camera;
    graphics->SetCamera(&camera);
    LightC& light = Light(Vector2D(0.0f, 0.0f), "");
    // The light data holds view coordinates from 0 to 1: (0 + 1) / 2 = 0.5, and with the camera at
    // 0.5, (0 - 0.5 + 1) / 2 = 0.25.
    EXPECT_FLOAT_EQ(light.GetLight().Position.x, 0.5f);
    camera.position = Vector2D(0.5f, 0.0f);
    Step();
    EXPECT_FLOAT_EQ(light.GetLight().Position.x, 0.25f);
    graphics->SetCamera(nullptr);
}
