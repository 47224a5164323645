/*
 * Keeps a private copy of the logger's lines and draws it as a scrolling list. Draw first takes in
 * the lines logged since the last call, then shows those that pass the filter shared by all
 * consoles.
 */
#include "editor/ConsoleLog.h"

#include <imgui.h>

#include "core/Logger.h"

namespace {

// The console's filter, shared by every console window.
ImGuiTextFilter& Filter() {
    static ImGuiTextFilter filter;
    return filter;
}

} // namespace

ConsoleLog::ConsoleLog(const Logger& logger) : logger_(logger) { TakeNewLines(); }

void ConsoleLog::Clear() {
    lines_.clear();
    scrollToBottom_ = true;
}

void ConsoleLog::TakeNewLines() {
    const std::vector<std::string>& history = logger_.GetHistory();
    // copied_ counts lines taken from the history, not lines held, so Clear leaves it alone and
    // cleared lines do not return.
    for (; copied_ < history.size(); ++copied_) {
        lines_.push_back(history[copied_]);
    }
}

void ConsoleLog::Draw() {
    if (ImGui::Button("Clear")) {
        Clear();
    }
    ImGui::SameLine();
    if (ImGui::Button("Scroll to Bottom")) {
        scrollToBottom_ = true;
    }
    ImGui::Separator();
    // Height kept free below the scrolling region for the separator and the filter box.
    const float footer = ImGui::GetStyle().ItemSpacing.y + ImGui::GetFrameHeightWithSpacing();
    ImGui::BeginChild("ScrollingRegion", ImVec2(0.0f, -footer), false, ImGuiWindowFlags_HorizontalScrollbar);
    const std::size_t held = lines_.size();
    TakeNewLines();
    for (const std::string& line : lines_) {
        if (Filter().PassFilter(line.c_str())) {
            // A trailing newline would be drawn as an extra blank line, so it is cut off.
            const bool newline = !line.empty() && line.back() == '\n';
            ImGui::TextUnformatted(line.c_str(), line.c_str() + line.size() - (newline ? 1 : 0));
        }
    }
    if (held < logger_.GetHistory().size() || scrollToBottom_) {
        ImGui::SetScrollHereY(0.5f);
    }
    scrollToBottom_ = false;
    ImGui::EndChild();
    ImGui::Separator();
    Filter().Draw("Filter (inc,-exc)");
}
