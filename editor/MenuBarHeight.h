#pragma once

// Height in pixels of the editor's main menu bar as last drawn; before the first bar, the height a bar of
// the current GUI style takes.
float MenuBarHeight();
// Called by the menu bar's owner while the bar is open.
void NoteMenuBarHeight(float height);
