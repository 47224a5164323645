#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <imgui.h>

struct ImGuiContext;

// Drives GUI frames headlessly, as a person at the screen would: a GUI context of its own with one
// large window holding what the draw function draws; the mouse and typed characters go through the
// GUI's input record, and what a frame showed is read back from its draw data (texts and images).
// Each frame resets the engine's editor id counters, as the main loop does.
class GuiDriver {
public:
    using Draw = std::function<void()>;

    // A display of width x height pixels, all of it the one window.
    explicit GuiDriver(ImVec2 display = ImVec2(1200.0f, 4000.0f));
    ~GuiDriver();
    GuiDriver(const GuiDriver&) = delete;
    GuiDriver& operator=(const GuiDriver&) = delete;

    void Frame(const Draw& draw);
    // Moves the mouse there, presses and releases the left button: three frames.
    void Click(ImVec2 at, const Draw& draw);
    // Clicks the centre of the last place the text was drawn in the last frame; false when it was not.
    bool ClickText(const std::string& text, const Draw& draw);
    // One frame with the characters typed.
    void Type(const std::string& characters, const Draw& draw);
    // One frame with the mouse held down, moved by (dx, 0) from where it is, and one releasing it.
    void Drag(float dx, const Draw& draw);

    // The centres of the places where the whole text was drawn in the last frame, in drawing order.
    std::vector<ImVec2> FindText(const std::string& text) const;
    // Every run of text drawn in the last frame, in drawing order.
    std::vector<std::string> Texts() const;
    // The centres of the images drawn whole (texture coordinates 0..1) in the last frame, in order.
    std::vector<ImVec2> ImageCentres() const;

private:
    struct TextRun {
        std::string text;
        ImVec2 min;
        ImVec2 max;
    };
    std::vector<TextRun> ReadTexts() const;

    ImVec2 display_;
    ImGuiContext* context_ = nullptr;
    ImGuiContext* previous_ = nullptr;
};
