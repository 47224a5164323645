#pragma once

#include "world/Component.h"

// A component kind that is only its type number and XML name until its own code is built.
// It reads none of its fields, so an object holding one must not be saved over its file.
template <ComponentType Type>
class PlaceholderComponent : public Component {
public:
    static constexpr ComponentType kType = Type;

    bool IsPlaceholder() const override { return true; }
};
