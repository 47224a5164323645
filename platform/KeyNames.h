#pragma once

#include <string>
#include <utility>
#include <vector>

// The keyboard and mouse names that bindings and scripts use, with their
// virtual-key codes, in table order.
const std::vector<std::pair<int, std::string>>& KeyBindingNames();

// The virtual-key code of a scripted key: a binding name, "P", "Q", or a
// hexadecimal code "0x01".."0xFE". -1 when the text names no key.
int ScriptKeyCode(const std::string& text);
