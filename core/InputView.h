#pragma once

#include "core/Vector2D.h"

// What the input needs of the renderer: the current camera's screen-to-world
// mapping, the cursor sprite's alpha and whether a texture load is in flight.
class InputView {
public:
    virtual ~InputView() = default;
    // From normalised screen coordinates (-1..1, y up) to world coordinates.
    virtual Vector2D ScreenToWorld(const Vector2D& screen) const = 0;
    virtual void SetCursorAlpha(float alpha) = 0;
    virtual bool IsTextureLoading() const = 0;
};
