#pragma once

// The editor's selector for a component-type value (ComponentType minus one): a drop-down without
// label over "AlertC" to "Transform", 36 rows, under a fresh GUI id. A value outside the list shows
// no selection. True when the user picked an entry.
bool DrawComponentTypeCombo(int& value);
