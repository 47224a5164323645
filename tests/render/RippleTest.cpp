/*
 * Checks where ripples are emitted, how they change while drawn and how a repeated series is
 * timed. Emitter() spawns a sprite with a ripple component, and results are read straight from the
 * ripple list of view 0. Step() drives a repeated series, while DrawScene() ages the ripples by
 * the host's deltaTime, so a test that only steps sees them pile up.
 */
#include "render/RippleC.h"
#include "support/LogCapture.h"

#include "VisualTest.h"

class RippleTest : public VisualTest {
protected:
    RippleC& Emitter(Vector2D at, const std::string& fields, bool facingLeft = false)
    {
        WriteSolidPng("Sprites/white.png", 4, 4, White);
        std::string sprite = "<Mesh>" + Group("strings", "<Texture>Sprites/white.png</Texture>") + "</Mesh>";
        Entity& entity = Spawn(at, sprite + "<Ripple>" + fields + "</Ripple>");
        entity.GetComponent<MeshC>()->SetFacingLeft(facingLeft);
        return *entity.GetComponent<RippleC>();
    }
    std::vector<Ripple>& Ripples() { return graphics->GetView(0)->ripples; }
};

TEST_F(RippleTest, EmissionPointMirrorsWithTheSprite)
{
    RippleC& ripple = Emitter(Vector2D(1.0f, 2.0f), Group("vec2ds", "<Offset x=\"0.1\" y=\"0\"/>"), true);
    ripple.Generate_Ripple(Vector2D());
    // A non-zero position is used as it is, without the offset. The zero vector above stands for
    // the entity's own point, which mirrored gives 1.0 - 0.1 = 0.9.
    ripple.Generate_Ripple(Vector2D(0.5f, 0.0f));
    ASSERT_EQ(Ripples().size(), 2u);
    EXPECT_FLOAT_EQ(Ripples()[0].Position.x, 0.9f);
    EXPECT_FLOAT_EQ(Ripples()[0].Position.y, 2.0f);
    EXPECT_FLOAT_EQ(Ripples()[1].Position.x, 0.5f);
    ripple.SetDisabled(true);
    ripple.Generate_Ripple(Vector2D());
    EXPECT_EQ(Ripples().size(), 2u);
}

TEST_F(RippleTest, ColourAndRadiusMoveToTheirEndsOverTheDuration)
{
    RippleC& ripple = Emitter(Vector2D(), "");
    FinishLoads();
    ripple.Generate_Ripple(Vector2D());
    scene.host.deltaTime = 0.125f;
    DrawScene();
    EXPECT_COLOR(At(0.0f, 0.1f), Red);  // the ring at radius 0.1
    EXPECT_COLOR(At(0.0f, 0.0f), White);  // the sprite beneath shows through the ring's middle
    DrawScene();
    // Two draws of 0.125 s are half of the 0.5 s duration: the radius, going from 0.1 to 0.2,
    // stands at 0.15, and at 0.175 after the third.
    const Ripple& half = Ripples().front();
    EXPECT_NEAR(half.Color.x, 0.5f, 1e-5f);
    EXPECT_NEAR(half.Color.y, 0.5f, 1e-5f);
    EXPECT_NEAR(half.Radius, 0.15f, 1e-5f);
    EXPECT_NEAR(half.Border, 0.0515f, 1e-5f);
    DrawScene();
    EXPECT_NEAR(Ripples().front().Color.y, 0.75f, 1e-5f);
    EXPECT_NEAR(Ripples().front().Radius, 0.175f, 1e-5f);
    DrawScene();
    DrawScene();
    EXPECT_TRUE(Ripples().empty());
}

TEST_F(RippleTest, RepeatSeriesEmitsOnePerIntervalAndZeroDurationIsRefused)
{
    RippleC& ripple = Emitter(Vector2D(), "");
    ripple.Repeat_Ripple(3, 0.25f);
    const struct {
        int steps;
        size_t emitted;
    } timeline[] = {{1, 1}, {19, 2}, {15, 3}, {60, 3}};
    // An interval of 0.25 s is 15 steps, so emissions fall near steps 1, 16 and 31; the counts are
    // taken after 1, 20, 35 and 95.
    for (const auto& point : timeline) {
        Step(point.steps);
        EXPECT_EQ(Ripples().size(), point.emitted);
    }
    RippleC& instant = Emitter(Vector2D(), Group("floats", "<Duration>0</Duration>"));
    LogCapture log;
    instant.Generate_Ripple(Vector2D());
    instant.EmitRipple(0.1f, 0.1f, 0.0f, Vector4(), Vector4(), 0.1f, 0.2f);
    // The refused calls add nothing to the first emitter's three ripples.
    EXPECT_EQ(Ripples().size(), 3u);
    EXPECT_EQ(log.ErrorLines().size(), 2u);
}
