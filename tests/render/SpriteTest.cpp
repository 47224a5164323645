/*
 * Drives sprite components through flickering, afterimages, mirroring, parallax and shadows, and
 * checks the result in pixels, transforms or the number of meshes in the view. SetUp writes the
 * white texture that the sprites name, so it is on disk before the first spawn. Step() runs the
 * timed behaviour at sixty updates a second; where pixels are read, FinishLoads() has to come
 * before DrawScene().
 */
#include "render/Camera.h"
#include "render/ShadowC.h"
#include "support/LogCapture.h"

#include "VisualTest.h"

namespace {

// Extra groups go inside the Mesh element; another component, such as Shadow, is appended to the
// returned text instead.
std::string WhiteSprite(const std::string& extra = "")
{
    return "<Mesh>" + Group("strings", "<Texture>Sprites/white.png</Texture>") +
           Group("vec2ds", "<Size x=\"20\" y=\"20\"/>") + extra + "</Mesh>";
}

} // namespace

class SpriteTest : public VisualTest {
protected:
    void SetUp() override { WriteSolidPng("Sprites/white.png", 4, 4, White); }
    MeshC& Spawned(Vector2D at = Vector2D(), const std::string& extra = "")
    {
        return *Spawn(at, WhiteSprite(extra)).GetComponent<MeshC>();
    }
};

TEST_F(SpriteTest, FlickerAlternatesBetweenItsColourAndTheOverlay)
{
    MeshC& sprite = Spawned();
    FinishLoads();
    sprite.Stop_Flickering();  // before any start: the overlay stays as loaded
    DrawScene();
    EXPECT_COLOR(At(0.0f, 0.0f), White);
    sprite.Start_Flickering(0.06f, Vector4(1.0f, 0.0f, 0.0f, 1.0f));
    sprite.Start_Flickering(1.0f, Vector4(0.0f, 0.0f, 1.0f, 1.0f));  // ignored while running
    // 0.06 s is 3.6 steps, so the colour holds for four: red, then white, then red again. The
    // ignored second start would have shown blue.
    const Rgba expected[] = {Red, Red, Red, Red, White, White, White, White, Red};
    for (const Rgba& colour : expected) {
        Step();
        DrawScene();
        EXPECT_COLOR(At(0.0f, 0.0f), colour);
    }
    // Stopped while the overlay shows, the sprite must return to its own colour.
    sprite.Stop_Flickering();
    DrawScene();
    EXPECT_COLOR(At(0.0f, 0.0f), White);
}

// An afterimage loses alpha ÷ lifetime at each update: with lifetime 40 it is clear after 40 updates
// (two thirds of a second) and leaves its view then; the others keep fading.
TEST_F(SpriteTest, AfterimagesFadeOverTheirLifetimeInUpdatesAndThenLeaveTheView)
{
    MeshC& sprite = Spawned();
    const size_t before = MeshesInView();
    // The image leaves the sprite's list after its 40th update, so this pointer is last read after
    // the 39th.
    Mesh* first = sprite.AddAfterimage(40.0f);
    first->colorOverlay = Vector4(1.0f, 1.0f, 1.0f, 1.0f);
    Step(10);
    sprite.AddAfterimage(40.0f);
    EXPECT_EQ(MeshesInView(), before + 2);
    Step(29);
    EXPECT_NEAR(first->tint.w, 1.0f / 40.0f, 1e-4f);
    EXPECT_EQ(sprite.AfterimageCount(), 2u);
    Step();
    EXPECT_EQ(sprite.AfterimageCount(), 1u) << "the first is clear after its 40th update";
    EXPECT_EQ(MeshesInView(), before + 1);
    // The second image was added ten updates later, so its 40th update is the 50th step overall.
    Step(10);
    EXPECT_EQ(sprite.AfterimageCount(), 0u);
    EXPECT_EQ(MeshesInView(), before);
    LogCapture log;
    // With a lifetime of zero the loss per update would be a division by zero, so no image is
    // added and an error is logged.
    EXPECT_EQ(sprite.AddAfterimage(0.0f), nullptr);
    EXPECT_EQ(log.ErrorLines().size(), 1u);
}

TEST_F(SpriteTest, FacingMirrorsOnlyOnChange)
{
    MeshC& sprite = *Spawn(Vector2D(), "<Mesh>" + Group("strings", "<Texture>Sprites/white.png</Texture>") +
                                           Group("vec2ds", "<Size x=\"-1\" y=\"1\"/>") + "</Mesh>")
                         .GetComponent<MeshC>();
    // Facing is a flag apart from the sign of the width: this sprite starts with width -1 and does
    // not count as facing left. Turning negates the width to 1, and asking for the same side again
    // leaves it there.
    EXPECT_FALSE(sprite.IsFacingLeft());
    EXPECT_TRUE(sprite.SetFacingLeft(true));
    EXPECT_FLOAT_EQ(sprite.GetMesh().scale.x, 1.0f);
    EXPECT_TRUE(sprite.SetFacingLeft(true));
    EXPECT_FLOAT_EQ(sprite.GetMesh().scale.x, 1.0f);
    LogCapture log;
    sprite.Set_Random_Texture({});
    EXPECT_EQ(sprite.GetMesh().textureName, "Sprites/white.png");
    EXPECT_EQ(log.ErrorLines().size(), 1u);
}

TEST_F(SpriteTest, ParallaxDriftsByDrawOrderUnlessCulled)
{
    Camera camera;
    graphics->SetCamera(&camera);
    camera.velocity = Vector2D(0.01f, 0.0f);
    const std::string parallax = Group("bools", "<Parallax>true</Parallax>");
    Entity& near = Spawn(Vector2D(), WhiteSprite(parallax + Group("ints", "<Draw_Layer>3</Draw_Layer>")));
    Entity& still = Spawn(Vector2D(), WhiteSprite(parallax));
    Entity& culled = Spawn(Vector2D(), WhiteSprite(parallax + Group("ints", "<Draw_Layer>3</Draw_Layer>")));
    culled.GetComponent<MeshC>()->GetMesh().culled = true;
    Step();
    // Layer 3 drifts by a tenth of the camera's velocity in this step.
    EXPECT_NEAR(near.GetTransform().position.x, 0.001f, 1e-6f);
    EXPECT_FLOAT_EQ(still.GetTransform().position.x, 0.0f);
    EXPECT_FLOAT_EQ(culled.GetTransform().position.x, 0.0f);
    // The camera is a local that graphics, a fixture member, outlives, so the pointer is taken
    // back before it dangles.
    graphics->SetCamera(nullptr);
}

TEST_F(SpriteTest, ShadowStaysOnTheFloorDuringAJumpAndFollowsTheFade)
{
    WriteSolidPng("Sprites/circle.png", 4, 4, Black);
    Entity& jumper = Spawn(Vector2D(0.0f, 0.0f),
                           WhiteSprite(Group("ints", "<Draw_Layer>6</Draw_Layer>")) + "<Shadow>" +
                               Group("bools", "<Y_Lock>true</Y_Lock><Mesh_Transparency>true</Mesh_Transparency>") +
                               Group("vec2ds", "<Size x=\"30\" y=\"4\"/><Offset x=\"0\" y=\"-0.3\"/>") +
                               Group("vec3ds", "<Tint x=\"1\" y=\"1\" z=\"1\" w=\"0.6\"/>") + "</Shadow>");
    ShadowC& shadow = *jumper.GetComponent<ShadowC>();
    WriteSolidPng("Sprites/floor.png", 4, 4, White);
    auto floor = Sprite("Sprites/floor.png", White, Vector2D(0.0f, -0.3f), Vector2D(60, 10), 2);
    graphics->AddToView(floor.get());
    FinishLoads();
    for (int step = 0; step < 30; ++step) {
        jumper.GetTransform().position += Vector2D(0.002f, 0.01f);
        Step();
    }
    // Thirty steps of (0.002, 0.01) carry the jumper to (0.06, 0.3). The shadow follows in x only
    // and keeps the height it started at, 0 - 0.3.
    EXPECT_NEAR(shadow.GetMesh().position.x, 0.06f, 1e-5f);
    EXPECT_FLOAT_EQ(shadow.GetMesh().position.y, -0.3f);
    DrawScene();
    EXPECT_COLOR(At(0.06f, 0.3f), White);   // the sprite, up in the air
    EXPECT_NEAR(At(0.06f, -0.3f)[0], 102, 12);  // the shadow, at 0.6 over the white floor
    jumper.GetComponent<MeshC>()->GetMesh().tint.w = 0.5f;
    Step();
    // The shadow's own alpha times the sprite's: 0.6 * 0.5 = 0.3.
    EXPECT_FLOAT_EQ(shadow.GetMesh().tint.w, 0.3f);

    size_t registered = MeshesInView();
    // Leaving and setting up again must not register the shadow's mesh twice.
    shadow.Exit();
    shadow.Initialize();
    EXPECT_EQ(MeshesInView(), registered);
}
