#pragma once

#include "core/Exception.h"
#include "world/ComponentType.h"

class Component;

// A component's typed link to one sibling component of the same entity.
class ComponentObjectBase {
public:
    virtual ~ComponentObjectBase() = default;
    // Stores the sibling in the linked member; a null sibling throws.
    virtual void Set(Component* sibling) = 0;
    virtual void Reset() = 0;
    virtual ComponentType Type() const = 0;

    bool IsRequired() const { return required_; }
    void SetRequired(bool required) { required_ = required; }

private:
    bool required_ = false;
};

template <class T>
class ComponentObject final : public ComponentObjectBase {
public:
    static constexpr int kMissingSiblingCode = 1;

    explicit ComponentObject(T** target) : target_(target) {}

    void Set(Component* sibling) override {
        if (sibling == nullptr) {
            throw Kestrune::exception(kMissingSiblingCode, "Required component not found!!!");
        }
        *target_ = static_cast<T*>(sibling);
    }
    void Reset() override { *target_ = nullptr; }
    ComponentType Type() const override { return T::kType; }

private:
    T** target_;
};
