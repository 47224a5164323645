/*
 * Translates SDL scancodes to virtual-key codes through a flat array indexed by scancode.
 * BuildTable fills it from runs of consecutive keys and a list of single ones, and
 * VirtualKeyFromScancode builds it once, on its first call. Entries left at 0 mean the key is
 * unknown.
 */
#include "platform/VirtualKeyTable.h"

#include <SDL2/SDL_scancode.h>

#include <array>
#include <utility>

namespace {

struct ScancodeKey {
    SDL_Scancode scancode;
    int key;
};

// Both Enter keys give 0x0D and cannot be told apart afterwards. Left and right modifiers keep
// separate codes, which KeyboardState combines when asked for the general one.
constexpr ScancodeKey kNamedKeys[] = {
    {SDL_SCANCODE_RETURN, 0x0D}, {SDL_SCANCODE_KP_ENTER, 0x0D}, {SDL_SCANCODE_ESCAPE, 0x1B},
    {SDL_SCANCODE_BACKSPACE, 0x08}, {SDL_SCANCODE_TAB, 0x09}, {SDL_SCANCODE_SPACE, 0x20},
    {SDL_SCANCODE_CAPSLOCK, 0x14}, {SDL_SCANCODE_PRINTSCREEN, 0x2C}, {SDL_SCANCODE_SCROLLLOCK, 0x91},
    {SDL_SCANCODE_PAUSE, 0x13}, {SDL_SCANCODE_INSERT, 0x2D}, {SDL_SCANCODE_DELETE, 0x2E},
    {SDL_SCANCODE_HOME, 0x24}, {SDL_SCANCODE_END, 0x23}, {SDL_SCANCODE_PAGEUP, 0x21},
    {SDL_SCANCODE_PAGEDOWN, 0x22}, {SDL_SCANCODE_LEFT, 0x25}, {SDL_SCANCODE_UP, 0x26},
    {SDL_SCANCODE_RIGHT, 0x27}, {SDL_SCANCODE_DOWN, 0x28},
    {SDL_SCANCODE_SEMICOLON, 0xBA}, {SDL_SCANCODE_EQUALS, 0xBB}, {SDL_SCANCODE_COMMA, 0xBC},
    {SDL_SCANCODE_MINUS, 0xBD}, {SDL_SCANCODE_PERIOD, 0xBE}, {SDL_SCANCODE_SLASH, 0xBF},
    {SDL_SCANCODE_GRAVE, 0xC0}, {SDL_SCANCODE_LEFTBRACKET, 0xDB}, {SDL_SCANCODE_BACKSLASH, 0xDC},
    {SDL_SCANCODE_RIGHTBRACKET, 0xDD}, {SDL_SCANCODE_APOSTROPHE, 0xDE},
    {SDL_SCANCODE_NUMLOCKCLEAR, 0x90}, {SDL_SCANCODE_KP_MULTIPLY, 0x6A}, {SDL_SCANCODE_KP_PLUS, 0x6B},
    {SDL_SCANCODE_KP_MINUS, 0x6D}, {SDL_SCANCODE_KP_PERIOD, 0x6E}, {SDL_SCANCODE_KP_DIVIDE, 0x6F},
    {SDL_SCANCODE_KP_0, 0x60},
    {SDL_SCANCODE_LSHIFT, 0xA0}, {SDL_SCANCODE_RSHIFT, 0xA1}, {SDL_SCANCODE_LCTRL, 0xA2},
    {SDL_SCANCODE_RCTRL, 0xA3}, {SDL_SCANCODE_LALT, 0xA4}, {SDL_SCANCODE_RALT, 0xA5},
};

// Runs of consecutive scancodes that map to consecutive key codes.
struct ScancodeRun {
    SDL_Scancode first;
    SDL_Scancode last;
    int firstKey;
};

// SDL orders the digits 1 to 9 and then 0, while the key codes start at 0, so 0 needs its own
// entry. The keypad has the same order, with its 0 among the named keys.
constexpr ScancodeRun kKeyRuns[] = {
    {SDL_SCANCODE_A, SDL_SCANCODE_Z, 0x41},
    {SDL_SCANCODE_1, SDL_SCANCODE_9, 0x31},
    {SDL_SCANCODE_0, SDL_SCANCODE_0, 0x30},
    {SDL_SCANCODE_F1, SDL_SCANCODE_F12, 0x70},
    {SDL_SCANCODE_KP_1, SDL_SCANCODE_KP_9, 0x61},
};

std::array<unsigned char, SDL_NUM_SCANCODES> BuildTable() {
    std::array<unsigned char, SDL_NUM_SCANCODES> table{};
    for (const ScancodeRun& run : kKeyRuns) {
        for (int s = run.first; s <= run.last; ++s) {
            // C lies two after A, so it gets 0x41 + 2 = 0x43. A code must fit in a byte to survive
            // the cast.
            table[s] = static_cast<unsigned char>(run.firstKey + (s - run.first));
        }
    }
    // Written after the runs, so a named key would win over a run that covered the same scancode.
    for (const ScancodeKey& entry : kNamedKeys) {
        table[entry.scancode] = static_cast<unsigned char>(entry.key);
    }
    return table;
}

} // namespace

int VirtualKeyFromScancode(int scancode) {
    static const std::array<unsigned char, SDL_NUM_SCANCODES> table = BuildTable();
    // Keeps an out-of-range scancode from indexing past the array; it reads as unknown.
    if (scancode < 0 || scancode >= SDL_NUM_SCANCODES) {
        return 0;
    }
    return table[scancode];
}
