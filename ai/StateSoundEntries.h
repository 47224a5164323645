#pragma once

#include <string>
#include <vector>

// A sound of an enemy state: which state plays it and its index in the sibling sound's list.
struct StateSound {
    int state;
    int sound;
};

// The action words an enemy's sound texts may name, each with its state id, in the order tested.
struct StateSoundAction {
    const char* word;
    int state;
};

// Reads texts of the form ACTION-DIGIT: the first action word found anywhere gives the state (a text
// naming none takes the state of the one before, -1 for the first), the single character after the
// first "-" the sound. A text without "-", or without a digit after it, logs
// "Wrong sound_array format! Please check your formatting!" and gets sound -1.
std::vector<StateSound> ReadStateSounds(const std::vector<std::string>& texts,
                                        const std::vector<StateSoundAction>& actions);
