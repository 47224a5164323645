#pragma once

#include <string>

// Small GUI helpers of the field editors.

// Shows text as the tooltip of the last GUI item while it is hovered; nothing for an empty text.
void ShowTooltip(const std::string& text);
// Pushes the next id of the engine's counter kind (0, 1 or 2) as a GUI id; any other kind does nothing
// and pushes nothing.
void PushEditorId(int kind);
