#pragma once

#include <memory>

#include "core/Vector2D.h"
#include "editor/EditorObject.h"

// An object being moved or copied under the cursor, with its offset from the cursor.
struct CarriedObject {
    std::unique_ptr<EditorObject> copy;
    Vector2D offset;
};
