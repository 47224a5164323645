#pragma once

#include "core/Vector2D.h"
#include "world/Component.h"

// An entity's world position; every entity's first component. It has no saved fields.
class TransformC final : public Component {
public:
    static constexpr ComponentType kType = ComponentTypes::Transform;

    Vector2D position{};
};
