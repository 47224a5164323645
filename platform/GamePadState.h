#pragma once

#include <cstdint>

// Controller state in the XInput layout: button word, triggers 0..255,
// sticks -32768..32767 with y positive up.
struct GamePadState {
    std::uint16_t buttons = 0;
    std::uint8_t leftTrigger = 0;
    std::uint8_t rightTrigger = 0;
    std::int16_t thumbLX = 0;
    std::int16_t thumbLY = 0;
    std::int16_t thumbRX = 0;
    std::int16_t thumbRY = 0;
};

// Bits of GamePadState::buttons.
namespace GamePadBit {
constexpr int DPadUp = 0;
constexpr int DPadDown = 1;
constexpr int DPadLeft = 2;
constexpr int DPadRight = 3;
constexpr int Start = 4;
constexpr int Back = 5;
constexpr int LeftThumb = 6;
constexpr int RightThumb = 7;
constexpr int LeftShoulder = 8;
constexpr int RightShoulder = 9;
constexpr int A = 12;
constexpr int B = 13;
constexpr int X = 14;
constexpr int Y = 15;
} // namespace GamePadBit

// The button bit behind each of the first fourteen decoded button bytes
// (bytes 14 and 15 are the triggers).
constexpr int GamePadByteBits[14] = {
    GamePadBit::DPadUp,      GamePadBit::DPadDown,      GamePadBit::DPadLeft,     GamePadBit::DPadRight,
    GamePadBit::Start,       GamePadBit::Back,          GamePadBit::LeftThumb,    GamePadBit::RightThumb,
    GamePadBit::LeftShoulder, GamePadBit::RightShoulder, GamePadBit::A,           GamePadBit::B,
    GamePadBit::X,           GamePadBit::Y,
};

// The names of the first fourteen decoded button bytes, in byte order.
constexpr const char* GamePadByteNames[14] = {
    "DPAD_UP",     "DPAD_DOWN",     "DPAD_LEFT",      "DPAD_RIGHT", "START", "BACK", "LEFT_THUMB",
    "RIGHT_THUMB", "LEFT_SHOULDER", "RIGHT_SHOULDER", "A",          "B",     "X",    "Y",
};

// The button bit of a gamepad button name ("A", "START", "DPAD_LEFT", ...);
// -1 for an unknown name.
int GamePadBitFromName(const char* name);
