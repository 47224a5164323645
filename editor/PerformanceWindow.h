#pragma once

#include <cstdint>

#include "editor/GuiWindow.h"

struct DebugSettings;
struct TimingBuckets;

// "Performance": the debug-draw switches and, once per second, the milliseconds the frames spent in each
// timed part of the main loop.
class PerformanceWindow : public GuiWindow {
public:
    explicit PerformanceWindow(Editor* editor) : GuiWindow(editor, "Performance") {}
    explicit PerformanceWindow(EntityList* list) : GuiWindow(list, "Performance") {}

    void UpdateGameplay(EntityList*) override { Sample(); }
    void UpdateEditor(Editor*) override { Sample(); }
    void DrawGameplay(EntityList*) override { Draw(); }
    void DrawEditor(Editor*) override { Draw(); }

    // Adds dt to the running time; when it enters a new whole second, the buckets become the per-second
    // figures (idle being the rest of the frame time, never below 0) and they and the total start again.
    static void Sample(DebugSettings& settings, TimingBuckets& buckets, std::uint64_t& frameTimeTotal, float dt);

private:
    static void Sample();
    static void Draw();
};
