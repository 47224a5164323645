// Renders fixed scenes headless for a fixed number of frames and prints the
// median and 95th-percentile frame times (glFinish before each clock reading).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <time.h>

#include <GL/glew.h>

#include <tinyxml2.h>

#include "render/Camera.h"
#include "render/Graphics.h"
#include "render/Mesh.h"
#include "render/MeshC.h"
#include "render/MeshObject.h"
#include "render/PointLight.h"
#include "render/RippleC.h"
#include "world/Entity.h"
#include "world/TransformC.h"
#include "support/ParticlePool.h"
#include "support/RenderFixture.h"

namespace {

// Measures each recipe in Run, which creates a Graphics and a Scene, waits for the textures, then
// steps and draws 220 frames and keeps the timings of the last 200. Scene owns the meshes, lights
// and particle pools through unique_ptr and hands Graphics plain pointers to them, so their
// addresses must hold while the vectors grow. The generators start from fixed seeds, so the same
// recipe gives the same layout on every run of one build. main writes the textures before the
// first Run, because Build refers to those files by name.
const int Width = 1366;
const int Height = 800;
const int WarmUpFrames = 20;
const int MeasuredFrames = 200;

// Amounts that Build turns into objects. maxTiles is no count but the upper bound of a sprite's
// random scale, and must be at least 1 because the distribution in Build starts at 1.
struct SceneRecipe {
    const char* name;
    int sprites;
    int maxTiles;
    int lights;
    int ripples;
    int particles;
    int actors;
};

// Each actor is an animated sprite with a shadow, a flickering light, a dust system, a ripple series,
// a caption and a line trail: the visual components as a level uses them, stepped every frame.
const char* const kActor = R"(
<Mesh><strings><Texture>Sprites/tile3.png</Texture></strings><vec2ds><Size x="4" y="6"/></vec2ds>
  <ints><Draw_Layer>6</Draw_Layer></ints></Mesh>
<Animator><ints><Columns>4</Columns><Rows>2</Rows><Number_Of_Frames>8</Number_Of_Frames><Frame_Time>4</Frame_Time>
  </ints></Animator>
<Shadow><strings><Texture>Sprites/tile4.png</Texture></strings><bools><Y_Lock>true</Y_Lock></bools>
  <vec2ds><Size x="4" y="1"/><Offset x="0" y="-0.08"/></vec2ds></Shadow>
<Light><bools><Turned_On>true</Turned_On></bools><floats><Range>0.15</Range></floats>
  <vec2ds><Size_Adjust x="0.2" y="0.2"/></vec2ds></Light>
<ParticleSystem><strings><Texture>Sprites/particle.png</Texture></strings><bools><Instanced>true</Instanced></bools>
  <ints><Amount>40</Amount></ints><floats><Spawn_Interval>0.02</Spawn_Interval></floats>
  <vec2ds><Emitter_Size x="0.2" y="0.05"/><Speed x="0" y="0.05"/></vec2ds></ParticleSystem>
<Ripple><floats><Duration>1</Duration></floats></Ripple>
<Text><strings><Font_Name>Fonts/chiller.ttf</Font_Name><Display_Text>Kestrune</Display_Text></strings>
  <floats><Size>0.3</Size></floats><bools><Outline>true</Outline></bools>
  <vec3ds><Color x="1" y="1" z="1" w="1"/></vec3ds></Text>
<LineEmitter><ints><Amount>4</Amount></ints><floats><LifeTime>0.5</LifeTime><Spawn_Interval>0.1</Spawn_Interval>
  </floats><vecvec2ds><Visit_Points><Item x="0.1" y="0.05"/><Item x="999" y="999"/><Item x="0.2" y="0"/>
  </Visit_Points></vecvec2ds><vecvec4ds><Line_Colors><Item x="0.6" y="0.8" z="1" w="1"/></Line_Colors></vecvec4ds>
  </LineEmitter>
)";

// A level-like scene: a background, tiles placed in runs of one texture at
// one draw order (as the editor paints them), point lights, ripples, particles.
struct Scene {
    std::unique_ptr<Mesh> background;
    std::vector<std::unique_ptr<Mesh>> sprites;
    std::vector<std::unique_ptr<PointLight>> lights;
    std::vector<std::unique_ptr<ParticlePool>> particles;
    std::vector<Ripple> ripples;
    std::vector<std::unique_ptr<Entity>> actors;
    std::vector<std::unique_ptr<MeshObject>> decorations;
    Camera camera;
    // Counts calls of Step from 1, as it is raised before use; it sets when each actor makes a
    // ripple.
    int steps = 0;

    void Build(Graphics& graphics, const SceneRecipe& recipe, std::mt19937& random)
    {
        background = std::make_unique<Mesh>(1.0f, 1.0f, "Sprites/background.png");
        background->SetScale(137.0f, 80.0f);
        // Draw order 0 is kept for the background: sprites take 1 to 12 and decorations 2 to 7.
        background->drawOrder = 0;
        graphics.AddToView(background.get());
        std::uniform_real_distribution<float> place(-0.95f, 0.95f);
        std::uniform_int_distribution<int> tiles(1, recipe.maxTiles);
        std::uniform_int_distribution<int> texture(0, 19);
        std::uniform_int_distribution<int> order(1, 12);
        const int runLength = 20;
        // Each pass lays one run that shares a texture and a draw order, so 800 sprites make 40
        // runs of 20. The second condition of the inner loop cuts the last run short when the
        // count is no multiple of 20.
        for (int i = 0; i < recipe.sprites; i += runLength) {
            std::string name = "Sprites/tile" + std::to_string(texture(random)) + ".png";
            int drawOrder = order(random);
            for (int k = 0; k < runLength && i + k < recipe.sprites; ++k) {
                auto mesh = std::make_unique<Mesh>(1.0f, 1.0f, name);
                int size = tiles(random);
                mesh->SetScale(static_cast<float>(size), static_cast<float>(size));
                mesh->SetPosition(Vector2D(place(random), place(random)));
                mesh->drawOrder = drawOrder;
                // The pointer is taken before the move below; moving the unique_ptr leaves the
                // mesh itself where it is, so the registered address stays good.
                graphics.AddToView(mesh.get());
                sprites.push_back(std::move(mesh));
            }
        }
        std::uniform_real_distribution<float> unit(0.05f, 0.95f);
        for (int i = 0; i < recipe.lights; ++i) {
            auto light = std::make_unique<PointLight>();
            light->Position = Vector3(unit(random), unit(random), 0.0f);
            // Comes to about 0.178.
            light->Radius = 0.1f * 16.0f / 9.0f;
            light->Tint = Vector4(1.0f, 0.8f, 0.6f, 0.8f);
            graphics.AddLight(light.get());
            lights.push_back(std::move(light));
        }
        for (int i = 0; i < recipe.ripples; ++i) {
            Ripple ripple;
            ripple.Position = Vector2D(place(random) * 0.5f, place(random) * 0.5f);
            ripple.Time = 1e9f;
            ripple.EndRadius = ripple.Radius = 0.3f;
            ripple.EndBorder = ripple.Border = 0.05f;
            ripples.push_back(ripple);
        }
        // Splits the particles over as many pools as needed, since one pool takes at most
        // MaxParticleInstances; the last pool gets the remainder, and a count of 0 makes none.
        for (int left = recipe.particles; left > 0; left -= Graphics::MaxParticleInstances) {
            auto pool = std::make_unique<ParticlePool>("Sprites/particle.png",
                                                       std::min(left, Graphics::MaxParticleInstances));
            for (Mesh& particle : pool->particles) {
                particle.SetPosition(Vector2D(place(random) * 0.9f, place(random) * 0.9f));
                particle.SetScale(2.0f, 2.0f);
            }
            particles.push_back(std::move(pool));
            // The local pool is empty after the move, so both registrations go through
            // particles.back().
            graphics.AddToView(&particles.back()->templateMesh);
            graphics.AddParticleSystem(particles.back().get());
        }
        graphics.SetCamera(&camera);
        camera.velocity = Vector2D(0.002f, 0.0f);
        tinyxml2::XMLDocument actor;
        // kActor is a row of sibling elements, so they are wrapped in one parent. The first
        // FirstChildElement below gives that Gridbox, the second its Mesh, where LoadComponents
        // starts. The text is parsed once and loaded again for each actor.
        actor.Parse((std::string("<Gridbox>") + kActor + "</Gridbox>").c_str());
        for (int i = 0; i < recipe.actors; ++i) {
            actors.push_back(std::make_unique<Entity>());
            Entity& entity = *actors.back();
            entity.LoadComponents(actor.FirstChildElement()->FirstChildElement(), nullptr);
            entity.GetTransform().position = Vector2D(place(random) * 0.9f, place(random) * 0.9f);
            entity.LinkComponents();
            // The result of GetComponent is used unchecked, so kActor must keep its Mesh element,
            // and the components must be loaded before this line.
            graphics.AddToView(&entity.GetComponent<MeshC>()->GetMesh());
            entity.InitializeComponents();
        }
        for (int i = 0; i < recipe.actors; ++i) {
            // One decoration per actor; the draw order runs through 2 to 7 and starts over, so i =
            // 5 gives 7 and i = 6 gives 2.
            decorations.push_back(std::make_unique<MeshObject>("Hill", "Sprites/tile5.png", 2 + i % 6, true));
            decorations.back()->mesh.SetScale(30.0f, 10.0f);
            decorations.back()->SetPosition(Vector2D(place(random), place(random)));
            decorations.back()->BindCamera(&camera);
            decorations.back()->Show();
        }
    }

    // One fixed step of every visual component and decoration.
    void Step()
    {
        // A fixed step, not the measured time, so that a slow machine simulates the same motion as
        // a fast one.
        const float step = 1.0f / 60.0f;
        ++steps;
        for (size_t i = 0; i < actors.size(); ++i) {
            actors[i]->Update(step);
            // Every actor makes a ripple once in 30 steps, shifted by 7 steps per index: actor 0
            // at steps 30 and 60, actor 1 at 23 and 53. As 7 and 30 share no factor, up to 30
            // actors never fall on the same step, which spreads the cost over the frames.
            if ((steps + static_cast<int>(i) * 7) % 30 == 0)
                actors[i]->GetComponent<RippleC>()->Generate_Ripple(Vector2D());
        }
        for (auto& decoration : decorations)
            decoration->UpdateParallax(step);
    }

    // Takes the camera away from Graphics before the camera member is destroyed. Graphics must
    // still exist here, which Run ensures by declaring it before the scene.
    ~Scene() { Graphics::Current()->SetCamera(nullptr); }

    // Ripples expire by time: give the view fresh copies for each frame.
    void Refresh(Graphics& graphics) const
    {
        // Without the clear, the copies added for earlier frames would stay beside the new ones.
        graphics.GetView(0)->ripples.clear();
        for (const Ripple& ripple : ripples)
            graphics.AddRipple(ripple);
    }
};

void WriteTextures()
{
    // A seed of its own keeps the colours the same from run to run, whatever the scenes draw from
    // their generator.
    std::mt19937 random(7);
    std::uniform_int_distribution<int> channel(40, 255);
    auto pattern = [&](const std::string& path, int size) {
        std::vector<std::uint8_t> pixels;
        Rgba a{std::uint8_t(channel(random)), std::uint8_t(channel(random)), std::uint8_t(channel(random)), 255};
        // Half of each channel of a, so the two colours always differ: 200 becomes 100.
        Rgba b{std::uint8_t(a[0] / 2), std::uint8_t(a[1] / 2), std::uint8_t(a[2] / 2), 255};
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                // Squares of 8 by 8 pixels: pixel (0, 0) sums to 0 and takes b, pixel (8, 0) sums
                // to 1 and takes a. A 32-pixel tile thus shows 4 by 4 squares.
                const Rgba& c = ((x / 8 + y / 8) % 2) ? a : b;
                pixels.insert(pixels.end(), c.begin(), c.end());
            }
        WritePng(path, size, size, pixels);
    };
    pattern("Sprites/background.png", 256);
    // The numbers 0 to 19 must cover the range of the texture distribution in Build, and the tiles
    // 3, 4 and 5 that the actors and decorations name.
    for (int i = 0; i < 20; ++i)
        pattern("Sprites/tile" + std::to_string(i) + ".png", 32);
    pattern("Sprites/particle.png", 16);
}

// CPU time of all threads of the process (the renderer's rasteriser threads
// included), which other load on the machine inflates far less than wall time.
double ProcessCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    // Seconds and nanoseconds both become milliseconds: 1 s and 500000000 ns give 1500.
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// Takes the values by copy, so sorting leaves the caller's list in frame order. The list must not
// be empty, as size() - 1 would wrap around.
double Percentile(std::vector<double> values, double p)
{
    std::sort(values.begin(), values.end());
    // Rounds to the nearest rank without interpolating. With 200 values, p = 0.5 gives 99.5 + 0.5,
    // index 100, and p = 0.95 gives 189.05 + 0.5, cut to index 189.
    size_t index = static_cast<size_t>(p * static_cast<double>(values.size() - 1) + 0.5);
    return values[index];
}

// Times are in milliseconds. cpuMedian is wall time up to the end of submission, while
// threadsMedian is the processor time of the whole process; drawCalls belongs to the last frame
// alone.
struct Timing {
    double median;
    double p95;
    double cpuMedian;
    double threadsMedian;
    int drawCalls;
};

Timing Run(RenderScene& window, const SceneRecipe& recipe)
{
    Graphics graphics(window.host);
    std::mt19937 random(1);
    Scene scene;
    scene.Build(graphics, recipe, random);
    // Runs frames until no texture is in flight and the load queue is empty, so that loading does
    // not fall into the measured frames.
    while (graphics.TextureInFlight() || graphics.LoadQueueLength())
        graphics.BeginFrame();
    std::vector<double> frames;
    std::vector<double> cpu;
    std::vector<double> threads;
    int drawCalls = 0;
    for (int frame = 0; frame < WarmUpFrames + MeasuredFrames; ++frame) {
        scene.Refresh(graphics);
        // Finishes work still pending from before, so that it is not charged to this frame.
        // Refresh also stays outside the timed part.
        glFinish();
        auto start = std::chrono::steady_clock::now();
        double cpuStart = ProcessCpuMs();
        // Inside the timed part: the component updates count towards the frame time and the submit
        // time.
        scene.Step();
        glViewport(0, 0, Width, Height);
        graphics.ResetDrawCalls();
        graphics.SetCurrentView(0);
        graphics.BeginFrame();
        graphics.DrawView(0);
        graphics.DrawTexts();
        graphics.Unbind();
        // Read before Swap and glFinish, so the submit time leaves out the wait for rendering to
        // complete.
        auto submitted = std::chrono::steady_clock::now();
        window.Swap();
        glFinish();
        auto end = std::chrono::steady_clock::now();
        double cpuEnd = ProcessCpuMs();
        drawCalls = graphics.DrawCalls();
        // Frames 0 to 19 do the same work but are not recorded, which leaves exactly
        // MeasuredFrames samples in each list.
        if (frame >= WarmUpFrames) {
            frames.push_back(std::chrono::duration<double, std::milli>(end - start).count());
            cpu.push_back(std::chrono::duration<double, std::milli>(submitted - start).count());
            threads.push_back(cpuEnd - cpuStart);
        }
    }
    return Timing{Percentile(frames, 0.5), Percentile(frames, 0.95), Percentile(cpu, 0.5), Percentile(threads, 0.5), drawCalls};
}

} // namespace

// With --split, also prints the frame time of each scene built up one part at a
// time (background, sprites, lights, ripples, particles).
int main(int argc, char** argv)
{
    bool split = argc > 1 && std::strcmp(argv[1], "--split") == 0;
    RenderScene window(Width, Height);
    window.host.deltaTime = 1.0f / 60.0f;
    WriteTextures();
    // The values follow the field order of SceneRecipe: "level" has 800 sprites of scale 1 to 2,
    // 12 lights, 2 ripples, 200 particles and 8 actors.
    const SceneRecipe scenes[] = {{"level", 800, 2, 12, 2, 200, 8}, {"stress", 2000, 8, 32, 0, 500, 24}};
    for (const SceneRecipe& recipe : scenes) {
        Timing t = Run(window, recipe);
        std::printf("scene=%s median_ms=%.2f p95_ms=%.2f\n", recipe.name, t.median, t.p95);
        if (!split)
            continue;
        std::printf("  submit_ms=%.2f all_threads_cpu_ms=%.2f draw_calls=%d\n", t.cpuMedian, t.threadsMedian,
                    t.drawCalls);
        // Each row keeps the parts of the one before and adds one, so the difference between
        // neighbouring rows shows the cost of that part. The last row equals the full recipe.
        // "stress" has no ripples, so its "+ripples" row repeats the "+lights" scene.
        const SceneRecipe steps[] = {
            {"background", 0, 1, 0, 0, 0, 0},
            {"+sprites", recipe.sprites, recipe.maxTiles, 0, 0, 0, 0},
            {"+lights", recipe.sprites, recipe.maxTiles, recipe.lights, 0, 0, 0},
            {"+ripples", recipe.sprites, recipe.maxTiles, recipe.lights, recipe.ripples, 0, 0},
            {"+particles", recipe.sprites, recipe.maxTiles, recipe.lights, recipe.ripples, recipe.particles, 0},
            {"+components", recipe.sprites, recipe.maxTiles, recipe.lights, recipe.ripples, recipe.particles, recipe.actors},
        };
        for (const SceneRecipe& step : steps) {
            Timing s = Run(window, step);
            std::printf("  %s median_ms=%.2f submit_ms=%.2f all_threads_cpu_ms=%.2f\n", step.name, s.median,
                        s.cpuMedian, s.threadsMedian);
        }
    }
    return 0;
}
