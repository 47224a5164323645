#pragma once

#include <string>

// Replaces the first occurrence of token; nothing when it does not occur.
void ReplaceFirst(std::string& text, const std::string& token, const std::string& replacement);
// The first "<INTERACT>", "<THROW>", "<AIM>" and "<SWITCH>" become the gamepad's or the keyboard's words.
std::string SubstitutePrompts(const std::string& text, bool gamepadPrompts);
