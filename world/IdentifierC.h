#pragma once

#include <string>

#include "world/Component.h"

// Names its entity for lookups across a scene's spaces.
class IdentifierC final : public Component {
public:
    static constexpr ComponentType kType = ComponentTypes::Identifier;

    IdentifierC() { AddField("ID", &id, ""); }

    std::string id;
};
