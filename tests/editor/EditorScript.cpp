/*
 * Turns chained user actions into the text of an input script, one "<frame> <command>" line each.
 * Commands all pass through Line, which stamps the current frame and then moves it on, so the
 * order of calls is the timeline.
 */
#include "EditorScript.h"

EditorScript& EditorScript::Line(const std::string& command, int framesAfter) {
    text_ << frame_ << ' ' << command << '\n';
    frame_ += framesAfter;
    return *this;
}

EditorScript& EditorScript::Wait(int frames) {
    frame_ += frames;
    return *this;
}

EditorScript& EditorScript::Move(int x, int y) { return Line("move " + std::to_string(x) + ' ' + std::to_string(y)); }

EditorScript& EditorScript::Wheel(int notches) { return Line("wheel " + std::to_string(notches)); }

EditorScript& EditorScript::Down(const char* key) { return Line(std::string("down ") + key); }

EditorScript& EditorScript::Up(const char* key) { return Line(std::string("up ") + key); }

EditorScript& EditorScript::Click(int x, int y, const char* button) { return Move(x, y).Down(button).Up(button); }

EditorScript& EditorScript::Drag(int x0, int y0, int x1, int y1, const char* button) {
    Move(x0, y0).Down(button);
    constexpr int kSteps = 4;
    // The division comes last and is in integers: from 100 to 110 the stops are 102, 105, 107 and
    // 110, so the last one is exactly the end point.
    for (int i = 1; i <= kSteps; ++i) {
        Move(x0 + (x1 - x0) * i / kSteps, y0 + (y1 - y0) * i / kSteps);
    }
    return Up(button);
}

EditorScript& EditorScript::Tap(const char* key) { return Down(key).Up(key); }

EditorScript& EditorScript::Hold(const char* key, int frames) {
    // The gap replaces the usual two frames, so the release is stamped exactly that many frames
    // later.
    Line(std::string("down ") + key, frames);
    return Up(key);
}

EditorScript& EditorScript::Type(const std::string& text) { return Line("text " + text); }

EditorScript& EditorScript::Shot(const std::string& file) { return Wait(4).Line("shot " + file); }

EditorScript& EditorScript::Save() { return Down("LCTRL").Tap("S").Up("LCTRL"); }

std::string EditorScript::Quit() {
    Wait(4).Line("quit");
    return text_.str();
}
