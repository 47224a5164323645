#pragma once

#include <memory>
#include <string>

#include "world/ComponentType.h"
#include "world/Serializable.h"

class Component;
class Entity;

// A component member function callable by its registered name, with stored arguments.
class GeneralCallableFunction : public Serializable {
public:
    GeneralCallableFunction(std::string name, ComponentType type)
        : name_(std::move(name)), type_(type) {}
    ~GeneralCallableFunction() override = default;

    // Calls the function on the target's first component of the function's class.
    virtual void Invoke(Entity* target) = 0;
    // Same function and argument names, with this holder's stored (not edited) arguments.
    virtual std::unique_ptr<GeneralCallableFunction> Clone() const = 0;

    const std::string& GetName() const { return name_; }
    ComponentType GetType() const { return type_; }

protected:
    // The target's first component of this function's type; logs when there is none.
    Component* FindReceiver(Entity* target) const;

private:
    std::string name_;
    ComponentType type_;
};
