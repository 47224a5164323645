#pragma once

#include <string>

class Mesh;

// Gives a mesh another texture and leaves it drawn in the view it is registered in, whatever view
// is current (a registered mesh re-registers in the current view when its texture changes).
void RetextureInItsView(Mesh& mesh, const std::string& name);
