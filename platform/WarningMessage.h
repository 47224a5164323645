#pragma once

#include <string>

// A modal warning message box without a title; returns when it is closed.
void ShowWarningMessage(const std::string& text);
