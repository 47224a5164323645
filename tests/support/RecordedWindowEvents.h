/*
 * Appends each window event as one line of text, in order of arrival, so that a test can compare a
 * whole sequence at once.
 */
#pragma once

#include "platform/WindowEvents.h"

#include <string>
#include <vector>

// Window events written down as text lines ("down 13", "resize 320x200", ...).
struct RecordedWindowEvents : WindowEvents {
    // No handler clears this; lines pile up until the test empties it.
    std::vector<std::string> log;

    void OnClose() override { log.push_back("close"); }
    void OnResize(int w, int h) override { log.push_back("resize " + std::to_string(w) + "x" + std::to_string(h)); }
    void OnFocus(bool gained) override { log.push_back(gained ? "focus" : "blur"); }
    void OnKey(int key, bool down) override { log.push_back((down ? "down " : "up ") + std::to_string(key)); }
    void OnText(const std::string& text) override { log.push_back("text " + text); }
    // The sign is kept, so -2 gives "wheel -2".
    void OnWheel(int steps) override { log.push_back("wheel " + std::to_string(steps)); }
    void OnDrop(const std::string& path) override { log.push_back("drop " + path); }
};
