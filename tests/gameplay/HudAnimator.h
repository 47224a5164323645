#pragma once

#include <string>

// A HUD sprite's animator in the shipped HUD's layout: six states of four frames (0, 4, ... 20),
// played once each, at the given frame time.
inline std::string HudAnimatorXml(int frameTime = 3) {
    std::string states;
    for (int state = 0; state < 6; ++state) {
        const std::string item = "Item" + std::to_string(state);
        states += "<" + item + ">" + std::to_string(state * 4) + "</" + item + ">";
    }
    return "<Mesh/><Animator><bools><DoNotLoop>true</DoNotLoop></bools><ints><Columns>4</Columns><Rows>6</Rows>"
           "<Frame_Time>" + std::to_string(frameTime) + "</Frame_Time><Number_Of_Frames>24</Number_Of_Frames>"
           "</ints><vecints><States size=\"6\">" + states + "</States></vecints></Animator>";
}
