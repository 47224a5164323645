#pragma once

struct ImDrawData;
struct ImGuiContext;

// The immediate-mode GUI's context: created with the engine object, before anything touches the GUI,
// and shut down after the game states are cleaned up. Drawing the frame is the renderer backend's.
class GuiContext {
public:
    GuiContext();
    GuiContext(const GuiContext&) = delete;
    GuiContext& operator=(const GuiContext&) = delete;
    ~GuiContext();

    // Key map to virtual-key codes, display size and the font atlas's pixels.
    void Init(float displayWidth, float displayHeight);
    // A frame needs a positive delta time: the first frame, when the clock has no time yet, takes 1/60 s.
    void NewFrame(float deltaTime, float displayWidth, float displayHeight);
    // Ends the frame; the backend draws the result.
    ImDrawData* Render();
    void Shutdown();

private:
    ImGuiContext* context_;
    bool inFrame_ = false;
};
