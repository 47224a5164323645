#pragma once

// The editor's selector for a component-type value (ComponentType minus one): a drop-down without
// label over "AlertC" to "Transform" under a fresh GUI id. A value outside the list shows no
// selection. True when the user picked an entry.
bool ComponentTypeCombo(int& value);
