#pragma once

#include <list>
#include <memory>
#include <string>
#include <vector>

#include "events/Event.h"
#include "world/ComponentIndex.h"
#include "world/ComponentType.h"
#include "world/EntityHandle.h"

namespace tinyxml2 {
class XMLElement;
}

class Component;
class EntityList;
class Input;
class TransformC;

// A game object: an id, a name, its components (its TransformC first) and its own event queue.
class Entity {
public:
    Entity();
    ~Entity();
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;

    // Queues copies of a list; the first starts at once when the queue was empty. A list already
    // queued since the queue was last found empty is not queued again.
    void RunEvents(const EventList& list);
    void ClearEvents();
    bool HasEvents() const { return !events_.empty(); }
    // One step of the event queue: updates the front event and starts the next once it is done.
    void UpdateEvents(float dt);

    void Update(float dt);
    void InitializeComponents();
    void LinkComponents();
    void OnCollision(Entity* other);
    // Reports contacts of the last step that ended, then starts a new step.
    void UpdateCollisions();
    // Sets destroyed and tells every component.
    void Destroy();
    bool IsDestroyed() const { return destroyed_; }

    // XML copies of every component but the transform; no id, name, position or events.
    std::unique_ptr<Entity> Clone();
    // Reads components from the element and its following siblings.
    void LoadComponents(const tinyxml2::XMLElement* first, ComponentIndex* index);
    void AddComponent(std::unique_ptr<Component> component);

    // The ordinal-th component of a type (0 = first), or null.
    Component* GetComponent(ComponentType type, int ordinal = 0) const;
    template <class T>
    T* GetComponent(int ordinal = 0) const {
        return static_cast<T*>(GetComponent(T::kType, ordinal));
    }
    // How many components of this one's type come before it.
    int OrdinalOf(const Component* component) const;
    const std::vector<std::unique_ptr<Component>>& GetComponents() const { return components_; }
    TransformC& GetTransform() const;

    EntityList* GetEntityList() const { return entityList_; }
    void SetEntityList(EntityList* list) { entityList_ = list; }
    // The engine's input, handed over by the entity list.
    Input* GetInput() const { return input_; }
    void SetInput(Input* input) { input_ = input; }
    // Entities spawned by this entity's components, waiting for the entity list.
    std::vector<std::unique_ptr<Entity>>& PendingChildren() { return pendingChildren_; }
    EntityHandle Handle() const { return EntityHandle(self_); }

    int id = -1;
    std::string name;

private:
    void AdoptSpawned(Component& component);
    void StoreSavedValues();
    template <class Call>
    bool CallFrontEvent(Call call);

    // Expires every handle to this entity when it is freed.
    std::shared_ptr<Entity> self_;
    std::vector<std::unique_ptr<Entity>> pendingChildren_;
    // A list: an empty queue, which almost every entity has, takes no memory.
    std::list<std::unique_ptr<Event>> events_;
    std::vector<EntityHandle> lastColliders_;
    std::vector<EntityHandle> colliders_;
    std::vector<const EventList*> queuedLists_;
    bool destroyed_ = false;
    std::vector<std::unique_ptr<Component>> components_;
    EntityList* entityList_ = nullptr;
    Input* input_ = nullptr;
};
