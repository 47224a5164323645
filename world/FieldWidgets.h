#pragma once

#include <string>

#include "core/Vector2D.h"
#include "core/Vector4.h"
#include "world/FieldDescriptor.h"

struct SoundStruct;

// The single-value widgets of the field editors. Each draws inside the current GUI window; labels
// and texts from data are shown as plain text, never as a format.

// A text input on the buffer and a "..." button that fills it with a game-relative path chosen in the
// file dialog. True when a file was chosen; typing reports nothing.
bool DrawTextField(const std::string& label, const std::string& tooltip, FieldText& buffer);
// A two-float input and the two crosshair buttons that arm the configuration's position pick on value
// (plain and relative to the selected object). Always false: the editor writes the pick later.
bool DrawPositionPicker(const std::string& label, const std::string& tooltip, Vector2D& value);
// A colour editor with alpha on the four floats. True when the colour changed.
bool DrawColorField(const std::string& label, Vector4& value);
// A sound entry: its label, its own fields (committed while a widget is active, refreshed otherwise)
// and a "Test Sound" button that plays its file once through the editor's audio child, when there is
// one. Always false.
bool DrawSoundStruct(const std::string& label, const std::string& tooltip, SoundStruct& entry);
