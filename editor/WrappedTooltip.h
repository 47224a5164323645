#pragma once

// A tooltip over the last GUI item while it is hovered, its text wrapped to a readable width.
void ShowWrappedTooltip(const char* text);
