#pragma once

#include <memory>

class Entity;

// A reference to an entity that may outlive it: Get() answers null once the entity is freed.
class EntityHandle {
public:
    EntityHandle() = default;
    explicit EntityHandle(std::weak_ptr<Entity> entity) : entity_(std::move(entity)) {}

    Entity* Get() const { return entity_.lock().get(); }
    bool Refers(const Entity* entity) const { return entity != nullptr && Get() == entity; }

private:
    std::weak_ptr<Entity> entity_;
};
