/*
 * Runs one game object: its components, its queue of events and its contacts with other entities.
 * The transform is made in the constructor and stays at the front of the component list, which
 * GetTransform relies on. Components and events may change the entity while it is calling them, so
 * the loops go by index and the running event is held outside the queue. Entities spawned by
 * components collect in pendingChildren_ until the entity list takes them.
 */
#include "world/Entity.h"

#include <algorithm>

#include <tinyxml2.h>

#include "core/Model.h"
#include "world/Component.h"
#include "world/EntityList.h"
#include "world/Factories.h"
#include "world/TransformC.h"

namespace {

// Room for the transform and the few components most entities have, taken at once.
constexpr std::size_t kFirstComponentsRoom = 4;

} // namespace

// The empty deleter means self_ owns nothing: it exists so that the weak handles made from it
// expire when it is reset.
Entity::Entity() : self_(this, [](Entity*) {}) {
    components_.reserve(kFirstComponentsRoom);
    auto transform = std::make_unique<TransformC>();
    transform->SetType(ComponentTypes::Transform);
    transform->SetOwner(this);
    components_.push_back(std::move(transform));
}

Entity::~Entity() {
    // Handles expire first, so code run by the steps below already gets null for this entity.
    // Saving comes next, while the components still exist.
    self_.reset();
    StoreSavedValues();
    // Front to back, each leaving the list first, so that the list never holds a freed component.
    while (!components_.empty()) {
        std::unique_ptr<Component> component = std::move(components_.front());
        components_.erase(components_.begin());
    }
}

void Entity::StoreSavedValues() {
    for (const std::unique_ptr<Component>& component : components_) {
        if (!component->IsSavingState() || component->GetOwner() == nullptr ||
            component->GetEntityList() == nullptr) {
            continue;
        }
        GlobalState& global = Model::Instance()->GetGlobalState();
        EntitySavedValues& values = global.LevelValues(component->GetEntityList()->GetLevelName())[id];
        // The ordinal tells apart components of one type within the entity.
        component->StoreSavedValues(values, id, OrdinalOf(component.get()));
    }
}

// Calls the front event while it is out of the queue, so that the call may clear the queue or
// queue more; answers whether the event is still the front afterwards.
template <class Call>
bool Entity::CallFrontEvent(Call call) {
    // The moved-from front stays in the queue as a null placeholder, so a RunEvents during the
    // call sees a non-empty queue and appends behind it.
    std::unique_ptr<Event> running = std::move(events_.front());
    call(*running);
    // An empty queue or a non-null front means the call cleared the queue, and perhaps refilled
    // it. The old event is then freed on return, after its call has ended.
    if (events_.empty() || events_.front() != nullptr) {
        return false;
    }
    events_.front() = std::move(running);
    return true;
}

// The record of queued lists is reset only here, on an empty queue. If list A has finished while B
// still runs, asking for A again does nothing.
void Entity::RunEvents(const EventList& list) {
    const bool wasEmpty = events_.empty();
    if (wasEmpty) {
        queuedLists_.clear();
    } else if (std::find(queuedLists_.begin(), queuedLists_.end(), &list) != queuedLists_.end()) {
        return;
    }
    for (const std::unique_ptr<Event>& event : list) {
        std::unique_ptr<Event> copy = event != nullptr ? event->Clone() : nullptr;
        if (copy != nullptr) {
            copy->SetOwner(this);
            events_.push_back(std::move(copy));
        }
    }
    queuedLists_.push_back(&list);
    // Behind other events nothing starts yet; UpdateEvents starts each one when its predecessor is
    // done.
    if (wasEmpty && !events_.empty()) {
        CallFrontEvent([](Event& event) { event.Start(); });
    }
}

void Entity::ClearEvents() { events_.clear(); }

void Entity::UpdateEvents(float dt) {
    // After a false answer the front is no longer the event just updated, so it must not be tested
    // or popped.
    if (events_.empty() || !CallFrontEvent([dt](Event& event) { event.Update(dt); })) {
        return;
    }
    if (!events_.front()->IsDone()) {
        return;
    }
    events_.pop_front();
    // The next event starts in this step but gets its first Update in the next one.
    if (!events_.empty()) {
        CallFrontEvent([](Event& event) { event.Start(); });
    }
}

void Entity::AdoptSpawned(Component& component) {
    for (std::unique_ptr<Entity>& child : component.SpawnedEntities()) {
        pendingChildren_.push_back(std::move(child));
    }
    // The moved-from entries are null and must not be adopted again.
    component.SpawnedEntities().clear();
}

void Entity::Update(float dt) {
    // An index survives a component being added during the loop, which may reallocate the vector;
    // the new one is visited in the same pass.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component& component = *components_[i];
        if (!component.IsDisabled()) {
            component.Update(dt);
        }
        AdoptSpawned(component);
    }
}

void Entity::InitializeComponents() {
    for (std::size_t i = 0; i < components_.size(); ++i) {
        components_[i]->Initialize();
        AdoptSpawned(*components_[i]);
    }
}

void Entity::LinkComponents() {
    std::vector<Component*> siblings;
    siblings.reserve(components_.size());
    for (const std::unique_ptr<Component>& component : components_) {
        siblings.push_back(component.get());
    }
    for (Component* component : siblings) {
        component->LinkComponents(siblings);
    }
}

void Entity::OnCollision(Entity* other) {
    if (other == nullptr) {
        return;
    }
    const EntityHandle partner = other->Handle();
    colliders_.push_back(partner);
    // A component's reaction may free the partner: the others are not told of a freed entity.
    for (std::size_t i = 0; i < components_.size() && partner.Get() != nullptr; ++i) {
        if (!components_[i]->IsDisabled()) {
            components_[i]->OnCollision(other);
        }
    }
}

void Entity::UpdateCollisions() {
    std::vector<EntityHandle> exits;
    for (const EntityHandle& last : lastColliders_) {
        Entity* partner = last.Get();
        // With last contacts A and B and only B now, A has ended. A freed partner gives null,
        // which Refers never matches, and is left out.
        const bool stillTouching = std::any_of(colliders_.begin(), colliders_.end(),
                                               [partner](const EntityHandle& now) { return now.Refers(partner); });
        if (partner != nullptr && !stillTouching) {
            exits.push_back(last);
        }
    }
    // The contact lists are switched before components are told, so a contact reported during an
    // exit call counts for the new step.
    lastColliders_ = std::move(colliders_);
    colliders_.clear();
    for (const EntityHandle& exit : exits) {
        Entity* partner = exit.Get();
        if (partner == nullptr || partner->IsDestroyed()) {
            continue;
        }
        for (std::size_t i = 0; i < components_.size(); ++i) {
            components_[i]->OnCollisionExit(partner);
        }
    }
}

void Entity::Destroy() {
    destroyed_ = true;
    for (std::size_t i = 0; i < components_.size(); ++i) {
        components_[i]->OnDestroy();
    }
}

std::unique_ptr<Entity> Entity::Clone() {
    auto copy = std::make_unique<Entity>();
    copy->SetEntityList(entityList_);
    for (const std::unique_ptr<Component>& component : components_) {
        // The copy's constructor has already made its transform.
        if (component->GetType() == ComponentTypes::Transform) {
            continue;
        }
        std::unique_ptr<Component> clone = component->Clone();
        if (clone != nullptr) {
            clone->SetOwner(copy.get());
            copy->components_.push_back(std::move(clone));
        }
    }
    return copy;
}

void Entity::LoadComponents(const tinyxml2::XMLElement* first, ComponentIndex* index) {
    for (const tinyxml2::XMLElement* element = first; element != nullptr; element = element->NextSiblingElement()) {
        std::unique_ptr<Component> component = CreateComponentNamed(element->Name());
        if (component == nullptr) {
            continue;
        }
        component->Load(element);
        component->SetEntityList(entityList_);
        // The raw pointer stays valid after the move below, since only ownership changes hands.
        if (index != nullptr) {
            (*index)[component->GetType()].push_back(component.get());
        }
        AddComponent(std::move(component));
    }
}

void Entity::AddComponent(std::unique_ptr<Component> component) {
    if (component != nullptr) {
        component->SetOwner(this);
        components_.push_back(std::move(component));
    }
}

Component* Entity::GetComponent(ComponentType type, int ordinal) const {
    for (const std::unique_ptr<Component>& component : components_) {
        // The ordinal is lowered only on a type match: ordinal 1 over Mesh, Light, Mesh passes the
        // first Mesh and returns the last.
        if (component->GetType() == type && ordinal-- == 0) {
            return component.get();
        }
    }
    return nullptr;
}

// Inverse of GetComponent: in Mesh, Light, Mesh the last one has ordinal 1. For a component not in
// the list, the result is the number of its type.
int Entity::OrdinalOf(const Component* component) const {
    int ordinal = 0;
    for (const std::unique_ptr<Component>& other : components_) {
        if (other.get() == component) {
            return ordinal;
        }
        if (other->GetType() == component->GetType()) {
            ++ordinal;
        }
    }
    return ordinal;
}

TransformC& Entity::GetTransform() const { return static_cast<TransformC&>(*components_.front()); }
