/*
 * Builds the table that pairs key codes with names, and turns a script's key text into a code. The
 * table is made once, on the first call of KeyBindingNames, and ScriptKeyCode searches it after
 * two special names and before trying the text as a hexadecimal code.
 */
#include "platform/KeyNames.h"

#include <cstdlib>

namespace {

std::vector<std::pair<int, std::string>> BuildNames() {
    std::vector<std::pair<int, std::string>> names = {
        {0x01, "LMOUSE"}, {0x02, "RMOUSE"}, {0x04, "MMOUSE"},
        {0x08, "BACKSPACE"}, {0x09, "TAB"}, {0x0D, "ENTER"},
        {0xA0, "LSHIFT"}, {0xA1, "RSHIFT"}, {0xA2, "LCTRL"}, {0xA3, "RCTRL"}, {0xA4, "LALT"}, {0xA5, "RALT"},
        {0x2C, "PRTSC"}, {0x91, "SCRLK"}, {0x13, "PAUSEBREAK"}, {0x14, "CAPS"}, {0x1B, "ESC"}, {0x20, "SPACE"},
        {0x21, "PAGEUP"}, {0x22, "PAGEDOWN"}, {0x23, "END"}, {0x24, "HOME"}, {0x2D, "INS"}, {0x2E, "DEL"},
        {0x25, "LEFT"}, {0x27, "RIGHT"}, {0x26, "UP"}, {0x28, "DOWN"},
    };
    // Adds one name per character, counting the code up with it: '0' from 0x30 puts "3" at 0x33.
    auto addRun = [&names](char first, char last, int firstCode) {
        for (char c = first; c <= last; ++c) {
            names.emplace_back(firstCode + (c - first), std::string(1, c));
        }
    };
    addRun('0', '9', 0x30);
    // The letters stop at O and resume at R, so P and Q are absent from the table; ScriptKeyCode
    // accepts them itself.
    addRun('A', 'O', 0x41);
    addRun('R', 'Z', 0x52);
    for (int i = 1; i <= 12; ++i) {
        names.emplace_back(0x70 + i - 1, "F" + std::to_string(i));
    }
    for (int i = 0; i <= 9; ++i) {
        names.emplace_back(0x60 + i, "NUM" + std::to_string(i));
    }
    const std::vector<std::pair<int, std::string>> rest = {
        {0x6A, "NUM*"}, {0x6B, "NUM+"}, {0x6D, "NUM-"}, {0x6E, "NUM."}, {0x6F, "NUM/"}, {0x90, "NUMLK"},
        {0xBA, ";"}, {0xBF, "/"}, {0xBB, "+"}, {0xBC, ","}, {0xBD, "-"}, {0xBE, "."},
        {0xC0, "`"}, {0xDC, "\\"},
        {0xDB, "["}, {0xDD, "]"}, {0xDE, "'"},
    };
    names.insert(names.end(), rest.begin(), rest.end());
    return names;
}

int HexKeyCode(const std::string& text) {
    // Three or four characters leave one or two digits after the prefix, so strtol has something
    // to read.
    if (text.size() < 3 || text.size() > 4 || text[0] != '0' || (text[1] != 'x' && text[1] != 'X')) {
        return -1;
    }
    char* end = nullptr;
    const long code = std::strtol(text.c_str() + 2, &end, 16);
    // Text left after the digits fails, as in "0x1G"; "0xFF" is 255 and fails the range.
    if (*end != '\0' || code < 1 || code > 254) {
        return -1;
    }
    return static_cast<int>(code);
}

} // namespace

const std::vector<std::pair<int, std::string>>& KeyBindingNames() {
    static const std::vector<std::pair<int, std::string>> names = BuildNames();
    return names;
}

int ScriptKeyCode(const std::string& text) {
    if (text == "P") {
        return 0x50;
    }
    if (text == "Q") {
        return 0x51;
    }
    // The match is exact and case-sensitive, and names come before hexadecimal: "1" gives 0x31.
    for (const auto& [code, name] : KeyBindingNames()) {
        if (name == text) {
            return code;
        }
    }
    return HexKeyCode(text);
}
