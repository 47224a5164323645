#pragma once

// Windows virtual-key codes the engine indexes its key tables by.
namespace VirtualKey {
constexpr int LeftMouse = 0x01;
constexpr int RightMouse = 0x02;
constexpr int MiddleMouse = 0x04;
constexpr int XMouse1 = 0x05;
constexpr int XMouse2 = 0x06;
constexpr int Shift = 0x10;
constexpr int Control = 0x11;
constexpr int Alt = 0x12;
constexpr int LeftShift = 0xA0;
constexpr int RightShift = 0xA1;
constexpr int LeftControl = 0xA2;
constexpr int RightControl = 0xA3;
constexpr int LeftAlt = 0xA4;
constexpr int RightAlt = 0xA5;
} // namespace VirtualKey

// The virtual-key code of a physical key given by its SDL scancode
// (US key positions); 0 for keys the engine does not know.
int VirtualKeyFromScancode(int scancode);
