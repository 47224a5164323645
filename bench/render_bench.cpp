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

#include "render/Graphics.h"
#include "render/Mesh.h"
#include "render/PointLight.h"
#include "support/ParticlePool.h"
#include "support/RenderFixture.h"

namespace {

const int Width = 1366;
const int Height = 800;
const int WarmUpFrames = 20;
const int MeasuredFrames = 200;

struct SceneSpec {
    const char* name;
    int sprites;
    int maxTiles;
    int lights;
    int ripples;
    int particles;
};

// A level-like scene: a background, tiles placed in runs of one texture at
// one draw order (as the editor paints them), point lights, ripples, particles.
struct Scene {
    std::unique_ptr<Mesh> background;
    std::vector<std::unique_ptr<Mesh>> sprites;
    std::vector<std::unique_ptr<PointLight>> lights;
    std::vector<std::unique_ptr<ParticlePool>> particles;
    std::vector<Ripple> ripples;

    void Build(Graphics& graphics, const SceneSpec& spec, std::mt19937& random)
    {
        background = std::make_unique<Mesh>(1.0f, 1.0f, "Sprites/background.png");
        background->SetScale(137.0f, 80.0f);
        background->drawOrder = 0;
        graphics.AddToView(background.get());
        std::uniform_real_distribution<float> place(-0.95f, 0.95f);
        std::uniform_int_distribution<int> tiles(1, spec.maxTiles);
        std::uniform_int_distribution<int> texture(0, 19);
        std::uniform_int_distribution<int> order(1, 12);
        const int runLength = 20;
        for (int i = 0; i < spec.sprites; i += runLength) {
            std::string name = "Sprites/tile" + std::to_string(texture(random)) + ".png";
            int drawOrder = order(random);
            for (int k = 0; k < runLength && i + k < spec.sprites; ++k) {
                auto mesh = std::make_unique<Mesh>(1.0f, 1.0f, name);
                int size = tiles(random);
                mesh->SetScale(static_cast<float>(size), static_cast<float>(size));
                mesh->SetPosition(Vector2D(place(random), place(random)));
                mesh->drawOrder = drawOrder;
                graphics.AddToView(mesh.get());
                sprites.push_back(std::move(mesh));
            }
        }
        std::uniform_real_distribution<float> unit(0.05f, 0.95f);
        for (int i = 0; i < spec.lights; ++i) {
            auto light = std::make_unique<PointLight>();
            light->Position = Vector3(unit(random), unit(random), 0.0f);
            light->Radius = 0.1f * 16.0f / 9.0f;
            light->Tint = Vector4(1.0f, 0.8f, 0.6f, 0.8f);
            graphics.AddLight(light.get());
            lights.push_back(std::move(light));
        }
        for (int i = 0; i < spec.ripples; ++i) {
            Ripple ripple;
            ripple.Position = Vector2D(place(random) * 0.5f, place(random) * 0.5f);
            ripple.Time = 1e9f;
            ripple.EndRadius = ripple.Radius = 0.3f;
            ripple.EndBorder = ripple.Border = 0.05f;
            ripples.push_back(ripple);
        }
        for (int left = spec.particles; left > 0; left -= Graphics::MaxParticleInstances) {
            auto pool = std::make_unique<ParticlePool>("Sprites/particle.png",
                                                       std::min(left, Graphics::MaxParticleInstances));
            for (Mesh& particle : pool->particles) {
                particle.SetPosition(Vector2D(place(random) * 0.9f, place(random) * 0.9f));
                particle.SetScale(2.0f, 2.0f);
            }
            particles.push_back(std::move(pool));
            graphics.AddToView(&particles.back()->templateMesh);
            graphics.AddParticleSystem(particles.back().get());
        }
    }

    // Ripples expire by time: give the view fresh copies for each frame.
    void Refresh(Graphics& graphics) const
    {
        graphics.GetView(0)->ripples.clear();
        for (const Ripple& ripple : ripples)
            graphics.AddRipple(ripple);
    }
};

void WriteTextures()
{
    std::mt19937 random(7);
    std::uniform_int_distribution<int> channel(40, 255);
    auto pattern = [&](const std::string& path, int size) {
        std::vector<std::uint8_t> pixels;
        Rgba a{std::uint8_t(channel(random)), std::uint8_t(channel(random)), std::uint8_t(channel(random)), 255};
        Rgba b{std::uint8_t(a[0] / 2), std::uint8_t(a[1] / 2), std::uint8_t(a[2] / 2), 255};
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                const Rgba& c = ((x / 8 + y / 8) % 2) ? a : b;
                pixels.insert(pixels.end(), c.begin(), c.end());
            }
        WritePng(path, size, size, pixels);
    };
    pattern("Sprites/background.png", 256);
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
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

double Percentile(std::vector<double> values, double p)
{
    std::sort(values.begin(), values.end());
    size_t index = static_cast<size_t>(p * static_cast<double>(values.size() - 1) + 0.5);
    return values[index];
}

struct Timing {
    double median;
    double p95;
    double cpuMedian;
    double threadsMedian;
    int drawCalls;
};

Timing Run(RenderScene& window, const SceneSpec& spec)
{
    Graphics graphics(window.host);
    std::mt19937 random(1);
    Scene scene;
    scene.Build(graphics, spec, random);
    while (graphics.TextureInFlight() || graphics.LoadQueueLength())
        graphics.BeginFrame();
    std::vector<double> frames;
    std::vector<double> cpu;
    std::vector<double> threads;
    int drawCalls = 0;
    for (int frame = 0; frame < WarmUpFrames + MeasuredFrames; ++frame) {
        scene.Refresh(graphics);
        glFinish();
        auto start = std::chrono::steady_clock::now();
        double cpuStart = ProcessCpuMs();
        glViewport(0, 0, Width, Height);
        graphics.ResetDrawCalls();
        graphics.SetCurrentView(0);
        graphics.BeginFrame();
        graphics.DrawView(0);
        graphics.DrawTexts();
        graphics.Unbind();
        auto submitted = std::chrono::steady_clock::now();
        window.Swap();
        glFinish();
        auto end = std::chrono::steady_clock::now();
        double cpuEnd = ProcessCpuMs();
        drawCalls = graphics.DrawCalls();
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
    const SceneSpec scenes[] = {{"level", 800, 2, 12, 2, 200}, {"stress", 2000, 8, 32, 0, 500}};
    for (const SceneSpec& spec : scenes) {
        Timing t = Run(window, spec);
        std::printf("scene=%s median_ms=%.2f p95_ms=%.2f\n", spec.name, t.median, t.p95);
        if (!split)
            continue;
        std::printf("  submit_ms=%.2f all_threads_cpu_ms=%.2f draw_calls=%d\n", t.cpuMedian, t.threadsMedian,
                    t.drawCalls);
        const SceneSpec steps[] = {
            {"background", 0, 1, 0, 0, 0},
            {"+sprites", spec.sprites, spec.maxTiles, 0, 0, 0},
            {"+lights", spec.sprites, spec.maxTiles, spec.lights, 0, 0},
            {"+ripples", spec.sprites, spec.maxTiles, spec.lights, spec.ripples, 0},
            {"+particles", spec.sprites, spec.maxTiles, spec.lights, spec.ripples, spec.particles},
        };
        for (const SceneSpec& step : steps) {
            Timing s = Run(window, step);
            std::printf("  %s median_ms=%.2f submit_ms=%.2f all_threads_cpu_ms=%.2f\n", step.name, s.median,
                        s.cpuMedian, s.threadsMedian);
        }
    }
    return 0;
}
