/*
 * Collects the time spent in the main loop's parts and draws it as a histogram beside the debug
 * switches. Sample runs on updates and moves the running totals into DebugSettings about once a
 * second; Draw only reads those figures, so the bars stand still between samples.
 */
#include "editor/PerformanceWindow.h"

#include <imgui.h>

#include <array>
#include <cmath>
#include <iterator>
#include <string>

#include "core/Model.h"
#include "editor/WrappedTooltip.h"

namespace {

constexpr float kHistogramHeight = 80.0f;
// Top of the histogram scale, equal to one full second in milliseconds.
constexpr float kHistogramMaximum = 1000.0f;

// Uses the current style's disabled colour; the push needs its matching pop so that later text
// keeps its own colour.
void DisabledText(const char* text) {
    ImGui::PushStyleColor(ImGuiCol_Text, ImGui::GetStyle().Colors[ImGuiCol_TextDisabled]);
    ImGui::TextUnformatted(text);
    ImGui::PopStyleColor();
}

} // namespace

void PerformanceWindow::Sample(DebugSettings& settings, TimingBuckets& buckets, std::uint64_t& frameTimeTotal,
                               float dt) {
    settings.secondsCounter += dt;
    // Compares whole seconds, not elapsed time: going from 3.98 to 4.01 gives 4 - 3 = 1 and
    // samples, while 3.10 to 3.90 gives 0. A frame longer than a second still makes a single
    // sample that holds all of its time.
    if (std::trunc(settings.secondsCounter) - std::trunc(settings.lastSample) < 1.0f) {
        return;
    }
    settings.lastSample = settings.secondsCounter;
    // The two arrays are matched by position, so a new bucket must take the same place in both.
    std::uint64_t* const parts[] = {&buckets.gfx, &buckets.input, &buckets.logic, &buckets.audio, &buckets.physics};
    float* const figures[] = {&settings.gfxTime, &settings.inputTime, &settings.logicTime, &settings.audioTime,
                              &settings.physicsTime};
    std::uint64_t timed = 0;
    for (std::size_t i = 0; i < std::size(parts); ++i) {
        *figures[i] = static_cast<float>(*parts[i]);
        timed += *parts[i];
        *parts[i] = 0;
    }
    // The buckets are timed apart from the frame total, so their sum can pass it.
    settings.idleTime = frameTimeTotal > timed ? static_cast<float>(frameTimeTotal - timed) : 0.0f;
    // Emptied together with the buckets so that the next idle time compares totals of the same
    // period. With a total of 1000 and 400 timed, idle is 600; with 1010 timed it is 0, where an
    // unsigned subtraction would wrap to a huge number.
    frameTimeTotal = 0;
}

void PerformanceWindow::Sample() {
    Model& model = *Model::Instance();
    Sample(model.GetDebugSettings(), model.GetTimingBuckets(), model.GetFrameTimeTotal(),
           model.GetFrameRateController().GetDeltaTime());
}

void PerformanceWindow::Draw() {
    Model& model = *Model::Instance();
    DebugSettings& settings = model.GetDebugSettings();
    const std::string fps = "Debug - " + model.GetFPSText();
    ImGui::TextUnformatted(fps.c_str());
    DisabledText("HELP");
    ShowWrappedTooltip("To un-toggle the Debug Window, click on \"\\\".\nThis is only for debugging purpose");
    ImGui::Separator();
    ImGui::BeginChild("Debugging_Controls", ImVec2(0.0f, 0.0f), false);
    ImGui::Checkbox("Debug Shapes", &settings.debugShapes);
    ImGui::SameLine();
    ImGui::Checkbox("Debugging Lines", &settings.debuggingLines);
    ImGui::Checkbox("Quad-tree Layout", &settings.quadTreeLayout);
    ImGui::SameLine();
    ImGui::Checkbox("AI info", &settings.aiInfo);
    ImGui::Separator();
    // The order must match the label line under the histogram, since the bars carry no names of
    // their own.
    const std::array<float, 6> figures = {settings.gfxTime,   settings.inputTime,   settings.logicTime,
                                          settings.audioTime, settings.physicsTime, settings.idleTime};
    ImGui::PlotHistogram("##Figures", figures.data(), static_cast<int>(figures.size()), 0, nullptr, 0.0f,
                         kHistogramMaximum, ImVec2(ImGui::GetContentRegionAvail().x, kHistogramHeight));
    ShowWrappedTooltip("Note the following:\n1) All numbers shown are calculated in milliseconds.\n"
                   "2) Graph is generated every second.\n"
                   "3) The maximum is set to 1000 ms, there might be a chance where the bar exceeds (indicating lag).");
    DisabledText("   Gfx     Input    Logic    Audio   Physics    Idle  ");
    // EndChild must be called whatever BeginChild returned, so the result is not tested.
    ImGui::EndChild();
}
