#pragma once

#include <memory>
#include <vector>

class ObjectField;

// The editor of "vecEvents" fields, on their cached events: per field a tree node "<name>(<count>)"
// with a "Size" input, the clipboard buttons "Cut", "Copy", "Paste" and "Append to back" (the
// configuration's event clipboard), and per event the move-up, move-down and delete buttons, a type
// drop-down ("Event <i>": a new type puts a fresh event of that type in place) and a "Settings" node
// with the event's own fields. A typed Size is clamped (see EditedListSize). Edits stay in the caches:
// changed is never set, the hosting window commits.
void DrawEventList(bool& changed, std::vector<std::unique_ptr<ObjectField>>& fields);
