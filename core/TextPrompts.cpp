/*
 * Swaps prompt tokens in a copy of a text for the words of the gamepad or the keyboard.
 */
#include "core/TextPrompts.h"

void ReplaceFirst(std::string& text, const std::string& token, const std::string& replacement) {
    const std::size_t at = text.find(token);
    if (at != std::string::npos) {
        text.replace(at, token.size(), replacement);
    }
}

std::string SubstitutePrompts(const std::string& text, bool gamepadPrompts) {
    struct Prompt {
        const char* token;
        const char* gamepad;
        const char* keyboard;
    };
    static const Prompt kPrompts[] = {
        {"<INTERACT>", "A", "E"},
        {"<THROW>", "RB", "LEFT CLICK"},
        {"<AIM>", "the RIGHT ANALOG STICK", "the MOUSE"},
        {"<SWITCH>", "B", "TAB"},
    };
    std::string result = text;
    for (const Prompt& prompt : kPrompts) {
        // Each token is replaced once: of two THROW tokens, the keyboard text turns the first into
        // LEFT CLICK and keeps the second.
        ReplaceFirst(result, prompt.token, gamepadPrompts ? prompt.gamepad : prompt.keyboard);
    }
    return result;
}
