/*
 * Requests PNG textures through the renderer and checks in which frame each becomes usable, what
 * is shown until then and how its pixels reach the screen. A request only starts or queues a load;
 * the frames that follow carry it through, so each test runs frames, directly or with FinishLoads,
 * before it relies on a size or a colour. Colours are read back after DrawScene.
 */
#include <chrono>
#include <fstream>
#include <thread>

#include "render/Texture.h"
#include "support/LogCapture.h"
#include "support/ScopedEnv.h"

#include "RendererTest.h"

using TextureTest = RendererTest;

TEST_F(TextureTest, OneTextureFinishesPerFrameWhileTheQueueFalls)
{
    WriteSolidPng("Sprites/a.png", 64, 64, Red);
    WriteSolidPng("Sprites/b.png", 64, 64, Green);
    WriteSolidPng("Sprites/c.png", 64, 64, Blue);
    // The first request goes straight in flight and the next two wait, so three pending textures
    // give a queue length of 2.
    Texture* a = graphics->GetTextureByName("Sprites/a.png");
    Texture* b = graphics->GetTextureByName("Sprites/b.png");
    Texture* c = graphics->GetTextureByName("Sprites/c.png");
    // Asking again for a waiting texture returns the same pointer, adds no entry and does not move
    // it forward: c still finishes before b below.
    EXPECT_EQ(graphics->GetTextureByName("Sprites/b.png"), b);
    EXPECT_EQ(graphics->TextureInFlight(), a);
    EXPECT_EQ(graphics->LoadQueueLength(), 2u);

    std::vector<const Texture*> finished;
    size_t queue = graphics->LoadQueueLength();
    // Loading takes real time here, so a loader that got stuck ends in failed expectations after
    // 20 seconds instead of a hang.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (finished.size() < 3 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        graphics->BeginFrame();
        int now = 0;
        for (const Texture* t : {a, b, c})
            if (t->IsLoaded() && std::find(finished.begin(), finished.end(), t) == finished.end()) {
                finished.push_back(t);
                ++now;
            }
        EXPECT_LE(now, 1);
        // Together the two bounds let the queue stay or fall by one in a frame: from 2 it may go
        // to 1, not to 0. The 1 is added on the left because the lengths are unsigned and queue -
        // 1 would wrap at 0.
        EXPECT_LE(graphics->LoadQueueLength(), queue);
        EXPECT_GE(graphics->LoadQueueLength() + 1, queue);
        queue = graphics->LoadQueueLength();
    }
    EXPECT_EQ(finished, (std::vector<const Texture*>{a, c, b}));  // the queue runs most recent first
    EXPECT_EQ(queue, 0u);
    EXPECT_FLOAT_EQ(b->GetSize().x, 64.0f);
}

// Headless runs draw the same frames however busy the machine is: the texture in flight is
// finished in the frame it is polled, one a frame, in queue order.
TEST_F(TextureTest, HeadlessFramesFinishTheTextureInFlightEachFrame)
{
    ScopedEnv headless("KESTRUNE_HEADLESS", "1");
    // Assigning alone would build the new Graphics while the old one still lived. The variable is
    // set first so that it already holds during construction.
    graphics.reset();
    graphics = std::make_unique<Graphics>(scene.host);
    WriteSolidPng("Sprites/a.png", 512, 512, Red);
    WriteSolidPng("Sprites/b.png", 512, 512, Green);
    Texture* a = graphics->GetTextureByName("Sprites/a.png");
    Texture* b = graphics->GetTextureByName("Sprites/b.png");
    // There is no sleep or retry: a single call has to finish a, and the next one b.
    graphics->BeginFrame();
    EXPECT_TRUE(a->IsLoaded());
    EXPECT_FALSE(b->IsLoaded());
    graphics->BeginFrame();
    EXPECT_TRUE(b->IsLoaded());
    EXPECT_EQ(graphics->TextureInFlight(), nullptr);
    EXPECT_FLOAT_EQ(b->GetSize().x, 512.0f);
}

TEST_F(TextureTest, MissingOrBrokenImagesLogOnceAndStayInvisible)
{
    auto background = Sprite("Sprites/red.png", Red, Vector2D(), Vector2D(140, 82), 12);
    graphics->AddToView(background.get());
    std::ofstream("Sprites/broken.png") << "not an image";
    Mesh missing(1.0f, 1.0f, "Sprites/missing.png");
    missing.SetScale(40, 40);
    // Both bad meshes come after the red background in draw order, so anything they drew over the
    // middle would spoil the red pixel.
    missing.drawOrder = 13;
    Mesh broken(1.0f, 1.0f, "Sprites/broken.png");
    broken.SetScale(40, 40);
    broken.drawOrder = 14;
    LogCapture log;
    graphics->AddToView(&missing);
    graphics->AddToView(&broken);
    FinishLoads();
    graphics->ReloadTextures();
    FinishLoads();
    FinishLoads();
    DrawScene();
    EXPECT_COLOR(At(0.0f, 0.0f), Red);
    // The log spans the first load and the reload, and still holds one line for each bad file: 2,
    // not 4.
    EXPECT_EQ(log.ErrorLines().size(), 2u);
}

TEST_F(TextureTest, ReloadShowsThePlaceholderUntilTheNewImageIsIn)
{
    auto sprite = Sprite("Sprites/green.png", Green, Vector2D(), Vector2D(40, 40), 12);
    graphics->AddToView(sprite.get());
    FinishLoads();
    const GLuint placeholder = graphics->Placeholder().texture;
    EXPECT_NE(sprite->texture->ShownTexture(), placeholder);
    // The file changes colour before the reload, so a blue pixel can only come from reading it
    // again.
    WriteSolidPng("Sprites/green.png", 4, 4, Blue);
    graphics->ReloadTextures();
    EXPECT_EQ(sprite->texture->ShownTexture(), placeholder);
    FinishLoads();
    DrawScene();
    EXPECT_COLOR(At(0.0f, 0.0f), Blue);
}

TEST_F(TextureTest, UVScaleOfOneMeshReshapesTheSharedQuad)
{
    Mesh first(1.0f, 1.0f, "Sprites/a.png");
    Mesh second(1.0f, 1.0f, "Sprites/a.png");
    graphics->AddToView(&first);
    graphics->AddToView(&second);
    // The scale is set on one mesh and read through the other. Both use the one texture of that
    // file, and the quad's UVs belong to the texture, so meshes sharing a file cannot keep
    // different scales.
    first.SetUVScale(0.2f, 0.25f);
    EXPECT_FLOAT_EQ(second.texture->QuadUV().x, 0.2f);
}

TEST_F(TextureTest, SpriteSheetCellsComeOutUpright)
{
    // A 2 x 2 sheet: top row red, green; bottom row blue, white.
    std::vector<std::uint8_t> sheet;
    for (const Rgba& c : {Red, Green, Blue, White})
        sheet.insert(sheet.end(), c.begin(), c.end());
    WritePng("Sprites/sheet.png", 2, 2, sheet);
    // Half the sheet in each direction is one cell. The offset picks which: (0.5, 0) is green and
    // (0, 0.5) is blue, so v counts down from the top row of the image.
    Mesh cell(0.5f, 0.5f, "Sprites/sheet.png");
    cell.SetScale(60, 60);
    cell.drawOrder = 12;
    graphics->AddToView(&cell);
    FinishLoads();
    const struct {
        float u, v;
        Rgba color;
    } cells[] = {{0.0f, 0.0f, Red}, {0.5f, 0.0f, Green}, {0.0f, 0.5f, Blue}, {0.5f, 0.5f, White}};
    for (const auto& c : cells) {
        cell.SetUVOffset(c.u, c.v);
        DrawScene();
        EXPECT_COLOR(At(0.0f, 0.0f), c.color) << c.u << "," << c.v;
    }
}
