#pragma once

#include "world/Component.h"

// The "Add a Component" entry: no fields, no behaviour.
class NoneC final : public Component {
public:
    static constexpr ComponentType kType = ComponentTypes::None;
};
