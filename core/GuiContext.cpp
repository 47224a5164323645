/*
 * Owns one Dear ImGui context and brackets its frames. The constructor creates the context, Init
 * has to run before the first NewFrame, and Render closes the frame that NewFrame opened. inFrame_
 * records whether a frame is open, so Render and Shutdown end only one that was begun.
 */
#include "core/GuiContext.h"

#include "platform/Clipboard.h"

#include <imgui.h>

#include <string>

namespace {

void SetDisplaySize(float width, float height) {
    // A side of zero or less becomes 1: a 0 by 600 window is passed on as 1 by 600.
    ImGui::GetIO().DisplaySize = ImVec2(width > 0.0f ? width : 1.0f, height > 0.0f ? height : 1.0f);
}

} // namespace

GuiContext::GuiContext() : context_(ImGui::CreateContext()) {}

GuiContext::~GuiContext() { Shutdown(); }

void GuiContext::Init(float displayWidth, float displayHeight) {
    ImGuiIO& io = ImGui::GetIO();
    struct KeyBinding {
        ImGuiKey key;
        int virtualKey;
    };
    static const KeyBinding kKeys[] = {
        {ImGuiKey_Tab, 9},       {ImGuiKey_LeftArrow, 37}, {ImGuiKey_RightArrow, 39}, {ImGuiKey_UpArrow, 38},
        {ImGuiKey_DownArrow, 40}, {ImGuiKey_PageUp, 33},   {ImGuiKey_PageDown, 34},   {ImGuiKey_Home, 36},
        {ImGuiKey_End, 35},      {ImGuiKey_Delete, 46},    {ImGuiKey_Backspace, 8},   {ImGuiKey_Enter, 13},
        {ImGuiKey_Escape, 27},   {ImGuiKey_A, 65},         {ImGuiKey_C, 67},          {ImGuiKey_V, 86},
        {ImGuiKey_X, 88},        {ImGuiKey_Y, 89},         {ImGuiKey_Z, 90},
    };
    // The GUI looks up its key states through this map, so they must be stored by virtual-key
    // code, 9 for Tab.
    for (const KeyBinding& binding : kKeys) {
        io.KeyMap[binding.key] = binding.virtualKey;
    }
    // The system clipboard, as the GUI uses on the desktop it was made for.
    io.SetClipboardTextFn = [](void*, const char* text) { SetClipboardText(text); };
    io.GetClipboardTextFn = [](void*) -> const char* {
        // Static because the GUI reads the pointer after the function has returned; the next call
        // replaces the text.
        static std::string text;
        text = GetClipboardText();
        return text.c_str();
    };
    SetDisplaySize(displayWidth, displayHeight);
    unsigned char* pixels = nullptr;
    int width = 0;
    int height = 0;
    // Called for its side effect of building the font atlas, which NewFrame requires; the returned
    // pixels are not used here.
    io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
}

void GuiContext::NewFrame(float deltaTime, float displayWidth, float displayHeight) {
    ImGuiIO& io = ImGui::GetIO();
    io.DeltaTime = deltaTime > 0.0f ? deltaTime : 1.0f / 60.0f;
    SetDisplaySize(displayWidth, displayHeight);
    ImGui::NewFrame();
    inFrame_ = true;
}

ImDrawData* GuiContext::Render() {
    if (!inFrame_) {
        return nullptr;
    }
    inFrame_ = false;
    ImGui::Render();
    return ImGui::GetDrawData();
}

void GuiContext::Shutdown() {
    if (context_ == nullptr) {
        return;
    }
    ImGuiContext* const previous = ImGui::GetCurrentContext();
    // The calls below act on the current context, so this one is made current for the teardown.
    ImGui::SetCurrentContext(context_);
    if (inFrame_) {
        ImGui::EndFrame();
        inFrame_ = false;
    }
    ImGui::GetIO().Fonts->SetTexID(nullptr);
    ImGui::DestroyContext(context_);
    // Gives back another context that was current before, but not the one just destroyed.
    ImGui::SetCurrentContext(previous == context_ ? nullptr : previous);
    // Makes a second call, such as the destructor's after an explicit Shutdown, return at once.
    context_ = nullptr;
}
