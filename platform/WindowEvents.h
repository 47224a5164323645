#pragma once

#include <string>

// What the window's event pump and scripted input deliver to the engine's window.
class WindowEvents {
public:
    virtual ~WindowEvents() = default;

    virtual void OnClose() = 0;
    virtual void OnResize(int width, int height) = 0;
    virtual void OnFocus(bool gained) = 0;
    // A key or mouse button by virtual-key code.
    virtual void OnKey(int key, bool down) = 0;
    virtual void OnText(const std::string& utf8) = 0;
    virtual void OnWheel(int steps) = 0;
    virtual void OnDrop(const std::string& path) = 0;
};
