#pragma once

#include <string>

// The system clipboard as UTF-8 text (empty when it holds none).
std::string GetClipboardText();
void SetClipboardText(const std::string& text);
