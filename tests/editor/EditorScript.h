#pragma once

#include <sstream>
#include <string>

// An input script for a headless run, written as a user works: clicks, drags, key taps and shots, each a
// couple of frames after the one before. Starts at frame 90, once the start-up textures are loaded.
class EditorScript {
public:
    EditorScript& Wait(int frames);
    EditorScript& Click(int x, int y, const char* button = "LMOUSE");
    // Pressed at the first point, moved there in a few steps, released at the second.
    EditorScript& Drag(int x0, int y0, int x1, int y1, const char* button = "LMOUSE");
    EditorScript& Tap(const char* key);
    // Held for that many frames.
    EditorScript& Hold(const char* key, int frames);
    EditorScript& Down(const char* key);
    EditorScript& Up(const char* key);
    EditorScript& Move(int x, int y);
    // The mouse wheel turned by that many notches (negative: towards the user).
    EditorScript& Wheel(int notches);
    EditorScript& Type(const std::string& text);
    // The picture of the next frame, in the game folder.
    EditorScript& Shot(const std::string& file);
    // Ctrl+S.
    EditorScript& Save();
    // The script, ending with the window's close message.
    std::string Quit();

private:
    EditorScript& Line(const std::string& command, int framesAfter = 2);

    int frame_ = 90;
    std::ostringstream text_;
};
