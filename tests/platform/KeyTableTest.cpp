/*
 * Checks the lookups that turn physical keys and key names into one set of virtual key numbers,
 * and the pressed-key state indexed by those numbers. Scancodes go through VirtualKeyFromScancode,
 * which answers 0 for a key without a number, while script text goes through ScriptKeyCode, which
 * answers -1 for text it refuses. KeyboardState keeps left and right modifiers apart and combines
 * them when a generic modifier is read.
 */
#include "platform/KeyNames.h"
#include "platform/KeyboardState.h"
#include "platform/VirtualKeyTable.h"

#include <SDL2/SDL_scancode.h>
#include <gtest/gtest.h>

#include <set>

TEST(VirtualKeyTable, MapsKeysByUsPosition) {
    const struct {
        SDL_Scancode scancode;
        int key;
    } cases[] = {
        {SDL_SCANCODE_A, 0x41},         {SDL_SCANCODE_Z, 0x5A},        {SDL_SCANCODE_0, 0x30},
        {SDL_SCANCODE_1, 0x31},         {SDL_SCANCODE_9, 0x39},        {SDL_SCANCODE_F1, 0x70},
        {SDL_SCANCODE_F12, 0x7B},       {SDL_SCANCODE_RETURN, 13},     {SDL_SCANCODE_KP_ENTER, 13},
        {SDL_SCANCODE_ESCAPE, 27},      {SDL_SCANCODE_LEFT, 0x25},     {SDL_SCANCODE_UP, 0x26},
        {SDL_SCANCODE_RIGHT, 0x27},     {SDL_SCANCODE_DOWN, 0x28},     {SDL_SCANCODE_SEMICOLON, 0xBA},
        {SDL_SCANCODE_EQUALS, 0xBB},    {SDL_SCANCODE_SLASH, 0xBF},    {SDL_SCANCODE_GRAVE, 0xC0},
        {SDL_SCANCODE_LEFTBRACKET, 0xDB}, {SDL_SCANCODE_BACKSLASH, 0xDC}, {SDL_SCANCODE_APOSTROPHE, 0xDE},
        {SDL_SCANCODE_KP_0, 0x60},      {SDL_SCANCODE_KP_9, 0x69},     {SDL_SCANCODE_KP_DIVIDE, 0x6F},
        {SDL_SCANCODE_LSHIFT, 160},     {SDL_SCANCODE_RSHIFT, 161},    {SDL_SCANCODE_LCTRL, 162},
        {SDL_SCANCODE_RCTRL, 163},      {SDL_SCANCODE_LALT, 164},      {SDL_SCANCODE_RALT, 165},
        {SDL_SCANCODE_SPACE, 0x20},     {SDL_SCANCODE_BACKSPACE, 8},   {SDL_SCANCODE_TAB, 9},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(VirtualKeyFromScancode(c.scancode), c.key) << "scancode " << c.scancode;
    }
    // Keys without a number and scancodes outside SDL's range both give 0; -1 and
    // SDL_NUM_SCANCODES are the nearest values beyond each end of that range.
    EXPECT_EQ(VirtualKeyFromScancode(SDL_SCANCODE_UNKNOWN), 0);
    EXPECT_EQ(VirtualKeyFromScancode(SDL_SCANCODE_LGUI), 0);
    EXPECT_EQ(VirtualKeyFromScancode(-1), 0);
    EXPECT_EQ(VirtualKeyFromScancode(SDL_NUM_SCANCODES), 0);
}

TEST(KeyboardState, GenericModifiersReadEitherSide) {
    const struct {
        int generic;
        int left;
        int right;
    } modifiers[] = {{VirtualKey::Shift, 160, 161}, {VirtualKey::Control, 162, 163}, {VirtualKey::Alt, 164, 165}};
    for (const auto& m : modifiers) {
        KeyboardState keys;
        EXPECT_FALSE(keys.IsDown(m.generic));
        keys.SetDown(m.right, true);
        EXPECT_TRUE(keys.IsDown(m.generic));
        EXPECT_FALSE(keys.IsDown(m.left));
        keys.SetDown(m.left, true);
        // Letting go of one side while the other is held keeps the generic key down: for Shift,
        // 161 goes up but 160 still answers.
        keys.SetDown(m.right, false);
        EXPECT_TRUE(keys.IsDown(m.generic));
        keys.SetDown(m.left, false);
        EXPECT_FALSE(keys.IsDown(m.generic));
    }
    KeyboardState keys;
    // Key 255 still reads as up after being set down, while 254 is stored; -1 has to be tolerated
    // as input.
    keys.SetDown(255, true);
    keys.SetDown(-1, true);
    EXPECT_FALSE(keys.IsDown(255));
    keys.SetDown(254, true);
    EXPECT_TRUE(keys.IsDown(254));
    keys.ReleaseAll();
    EXPECT_FALSE(keys.IsDown(254));
}

TEST(KeyNames, BindingTableHas101DistinctNames) {
    const auto& names = KeyBindingNames();
    ASSERT_EQ(names.size(), 101u);
    std::set<std::string> distinct;
    for (const auto& entry : names) {
        distinct.insert(entry.second);
    }
    // The set drops repeats, so finding 101 here as well as in the table size means no two entries
    // share a name.
    EXPECT_EQ(distinct.size(), 101u);
    // P and Q are missing from the binding names, yet ScriptKeyCode accepts both, as 0x50 and
    // 0x51.
    EXPECT_EQ(distinct.count("P"), 0u);
    EXPECT_EQ(distinct.count("Q"), 0u);
}

TEST(KeyNames, ScriptKeyCodes) {
    // Names are case-sensitive, so "a" is refused. Numbers need the 0x or 0X prefix followed by
    // hex digits only, and a value from 0x01 to 0xFE: "0XFE" gives 254, while "0xFF", "0x" and
    // "80" give -1.
    const struct {
        const char* text;
        int key;
    } cases[] = {
        {"LMOUSE", 1}, {"MMOUSE", 4},  {"ENTER", 13},  {"ESC", 27},   {"LEFT", 0x25}, {"RIGHT", 0x27},
        {"F5", 0x74},  {"A", 0x41},    {"O", 0x4F},    {"P", 0x50},   {"Q", 0x51},    {"R", 0x52},
        {"NUM0", 0x60}, {"NUM/", 0x6F}, {"`", 0xC0},   {"\\", 0xDC},  {"[", 0xDB},    {"]", 0xDD},
        {"0x50", 0x50}, {"0XFE", 0xFE}, {"0x1", 1},
        {"a", -1},     {"0x00", -1},   {"0xFF", -1},   {"0x", -1},    {"0x5G", -1},   {"80", -1},
        {"", -1},      {"F13", -1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ScriptKeyCode(c.text), c.key) << c.text;
    }
}
