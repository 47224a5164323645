/*
 * Checks what views hold and what a frame makes of it: meshes sorted by draw order, lights, the
 * camera and the clear colour. Objects are registered with the current view, which refers to them
 * by pointer, so much here is about those pointers staying right when an object is destroyed or
 * moved or the set of views is swapped. Tests that look at pixels finish the loads first, then
 * draw a whole frame from BeginFrame to Unbind.
 */
#include "render/Camera.h"
#include "render/PointLight.h"
#include "render/Texture.h"
#include "support/LogCapture.h"

#include "RendererTest.h"

using ViewTest = RendererTest;

TEST_F(ViewTest, DrawOrderSortsAndKeepsRegistrationOrder)
{
    graphics->GetView(0)->litLimit = 0;
    auto first5 = Sprite("Sprites/red.png", Red, Vector2D(-0.1f, 0.0f), Vector2D(40, 20), 5);
    auto three = Sprite("Sprites/green.png", Green, Vector2D(0.0f, 0.0f), Vector2D(40, 40), 3);
    auto second5 = Sprite("Sprites/blue.png", Blue, Vector2D(0.1f, 0.0f), Vector2D(40, 20), 5);
    auto one = Sprite("Sprites/white.png", White, Vector2D(0.0f, 0.0f), Vector2D(100, 60), 1);
    // Added as 5, 3, 5, 1 and expected as 1, 3, 5, 5. The two equal orders keep the sequence in
    // which they were added, which decides who covers whom.
    for (Mesh* mesh : {first5.get(), three.get(), second5.get(), one.get()})
        graphics->AddToView(mesh);
    const std::vector<Mesh*> expected{one.get(), three.get(), first5.get(), second5.get()};
    EXPECT_EQ(graphics->GetView(0)->meshes, expected);

    FinishLoads();
    DrawScene();
    EXPECT_COLOR(At(0.05f, 0.0f), Blue);   // the second 5 covers the first
    EXPECT_COLOR(At(-0.3f, 0.0f), Red);    // 5 over 3
    // Each point lies outside the layers above it: y 0.4 is past the meshes 20 high but within the
    // one 40 high, and y 0.65 is reached only by the one 60 high.
    EXPECT_COLOR(At(0.0f, 0.4f), Green);   // 3 over 1
    EXPECT_COLOR(At(0.0f, 0.65f), White);
}

TEST_F(ViewTest, RegistrationRules)
{
    LogCapture log;
    Mesh mesh(1.0f, 1.0f, "Sprites/a.png");
    graphics->AddToView(&mesh);
    // The repeated add is refused with a warning and the empty texture name with an error, so the
    // view ends up with one mesh.
    graphics->AddToView(&mesh);
    Mesh unnamed(1.0f, 1.0f, "");
    graphics->AddToView(&unnamed);
    EXPECT_EQ(graphics->GetView(0)->meshes.size(), 1u);
    EXPECT_FALSE(unnamed.IsRegistered());
    auto lines = log.Lines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "WARNING:: Object has already been added into View!\n"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "ERROR:: Rejected a texture with no name!\n"), lines.end());

    Mesh front(1.0f, 1.0f, "Sprites/a.png");
    front.drawOrder = 50;
    // The mesh goes to the head of the list, and so is drawn first, even with a draw order of 50.
    graphics->AddToViewFront(&front);
    EXPECT_EQ(graphics->GetView(0)->meshes.front(), &front);
    EXPECT_EQ(front.texture, mesh.texture);  // one registry texture per file
}

TEST_F(ViewTest, ThingsLeaveTheViewHoldingThemWhateverViewIsCurrent)
{
    graphics->SetCurrentView(1);
    auto mesh = std::make_unique<Mesh>(1.0f, 1.0f, "Sprites/a.png");
    graphics->AddToView(mesh.get());
    auto light = std::make_unique<PointLight>();
    graphics->AddLight(light.get());
    // Adding the same light twice leaves a single entry.
    graphics->AddLight(light.get());
    EXPECT_EQ(graphics->GetView(1)->pointLights.size(), 1u);

    // Another view is made current before the objects die. Removal has to go by the view that
    // holds them; going by the current one would leave dangling pointers in view 1.
    graphics->SetCurrentView(0);
    mesh.reset();
    light.reset();
    EXPECT_TRUE(graphics->GetView(1)->meshes.empty());
    EXPECT_TRUE(graphics->GetView(1)->pointLights.empty());
}

TEST_F(ViewTest, PushedViewsComeBackUntouched)
{
    Mesh editorMesh(1.0f, 1.0f, "Sprites/a.png");
    graphics->AddToView(&editorMesh);
    graphics->PushViews();
    EXPECT_TRUE(graphics->GetCurrentView()->meshes.empty());
    {
        // The inner scope ends before PopViews, so this mesh is destroyed while the pushed set of
        // views still exists.
        Mesh playMesh(1.0f, 1.0f, "Sprites/a.png");
        // Selecting a view that does not exist yet creates the ones up to it: index 3 gives four
        // views.
        graphics->SetCurrentView(3);
        graphics->AddToView(&playMesh);
        EXPECT_EQ(graphics->ViewCount(), 4u);
    }
    graphics->PopViews();
    EXPECT_EQ(graphics->ViewCount(), 1u);
    EXPECT_EQ(graphics->GetCurrentView()->meshes, std::vector<Mesh*>{&editorMesh});
}

TEST_F(ViewTest, MovingAMeshCarriesItsRegistration)
{
    Mesh source(1.0f, 1.0f, "Sprites/a.png");
    graphics->AddToView(&source);
    // The view stores the address of the mesh, so the move has to swap the old address for the new
    // one in the list.
    Mesh moved(std::move(source));
    EXPECT_FALSE(source.IsRegistered());
    EXPECT_TRUE(moved.IsRegistered());
    EXPECT_EQ(graphics->GetView(0)->meshes, std::vector<Mesh*>{&moved});
}

TEST_F(ViewTest, LetterboxBarsInANonWideWindow)
{
    graphics.reset();
    RenderScene tall(320, 240);
    graphics = std::make_unique<Graphics>(tall.host);
    graphics->GetView(0)->litLimit = 100;
    auto background = Sprite("Sprites/white.png", White, Vector2D(), Vector2D(140, 82), 1);
    graphics->AddToView(background.get());
    FinishLoads();
    glViewport(0, 0, 320, 240);
    graphics->BeginFrame();
    graphics->DrawView(0);
    graphics->Unbind();
    // A 16:9 picture 320 wide is 180 rows high, which leaves 60 of the 240 rows, or 30 for each
    // bar. Rows 10 and 229 fall in the bars; rows 35 and 204 are just inside the picture.
    EXPECT_COLOR(tall.Pixel(160, 10), Black);
    EXPECT_COLOR(tall.Pixel(160, 229), Black);
    EXPECT_COLOR(tall.Pixel(160, 35), White);
    EXPECT_COLOR(tall.Pixel(160, 204), White);
    // Graphics is a member of the fixture and would outlive the local scene whose host it was
    // given, so it is released here.
    graphics.reset();
}

// The screen is cleared once a frame, whichever views the frame draws, also when it draws none.
TEST_F(ViewTest, EveryFrameStartsFromTheClearColour)
{
    auto lit = Sprite("Sprites/white.png", White, Vector2D(), Vector2D(140, 82), 1);
    graphics->AddToView(lit.get());
    graphics->SetCurrentView(1);
    auto unlit = Sprite("Sprites/red.png", Red, Vector2D(), Vector2D(10, 10), 1);
    graphics->AddToView(unlit.get());
    graphics->SetCurrentView(0);
    FinishLoads();
    DrawScene();
    EXPECT_COLOR(At(0.5f, 0.5f), White);

    // Draws one frame with a free choice of views. With both flags off no DrawView call is made,
    // so the clearing cannot depend on one.
    auto frame = [&](bool litView, bool unlitView) {
        glViewport(0, 0, static_cast<int>(scene.host.windowSize.x), static_cast<int>(scene.host.windowSize.y));
        graphics->BeginFrame();
        if (litView)
            graphics->DrawView(0);
        if (unlitView)
            graphics->DrawView(1);
        graphics->DrawTexts();
        graphics->Unbind();
    };
    // The frame before left the screen white. Only the small red quad is drawn now, so a black
    // corner means the white was cleared.
    frame(false, true);
    EXPECT_COLOR(At(0.0f, 0.0f), Red);
    EXPECT_COLOR(At(0.5f, 0.5f), Black);

    // White is drawn once more to give the empty frame something old to clear.
    DrawScene();
    graphics->textsEnabled = false;
    frame(false, false);
    EXPECT_COLOR(At(0.0f, 0.0f), Black);
    EXPECT_COLOR(At(0.5f, 0.5f), Black);

    graphics->SetClearColour(Vector4(0.0f, 0.0f, 1.0f, 1.0f));
    frame(false, false);
    EXPECT_COLOR(At(0.5f, 0.5f), Blue);
    graphics->SetClearColour(Vector4(0.0f, 0.0f, 0.0f, 1.0f));
    graphics->textsEnabled = true;
}

TEST_F(ViewTest, InputSeesTheCurrentCameraAndTheLoader)
{
    EXPECT_FLOAT_EQ(graphics->ScreenToWorld(Vector2D(0.5f, 0.5f)).x, 0.5f);
    Camera camera;
    camera.position = Vector2D(0.5f, 0.0f);
    camera.shakeOffset = Vector2D(0.0f, 0.1f);
    camera.zoom = 2.0f;
    graphics->SetCamera(&camera);
    // The point is divided by the zoom, then position and shake are added: x is 1 / 2 + 0.5 = 1
    // and y is -1 / 2 + 0 + 0.1 = -0.4.
    Vector2D world = graphics->ScreenToWorld(Vector2D(1.0f, -1.0f));
    EXPECT_FLOAT_EQ(world.x, 1.0f);
    EXPECT_FLOAT_EQ(world.y, -0.4f);
    // The camera is a local, so Graphics must not keep its address past the test.
    graphics->SetCamera(nullptr);

    graphics->GetTextureByName("Sprites/a.png");
    EXPECT_TRUE(graphics->IsTextureLoading());
    FinishLoads();
    EXPECT_FALSE(graphics->IsTextureLoading());
}
