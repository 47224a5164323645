#pragma once

#include <memory>
#include <string>

#include "events/Event.h"
#include "world/GeneralCallableFunction.h"

// "Activate_Function": calls a component function by its name on the owner or on the entity of
// the given IdentifierC ID.
class ActivateFunction final : public Event {
public:
    static constexpr EventType kType = EventTypes::ActivateFunction;

    ActivateFunction();
    ~ActivateFunction() override;
    void Start() override;

    std::string Object_ID;
    std::unique_ptr<GeneralCallableFunction> Function;
};
