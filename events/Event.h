#pragma once

#include <memory>
#include <vector>

#include "world/EventType.h"
#include "world/Serializable.h"

class Entity;

// One scripted action run from an entity's event queue until it reports done.
class Event : public Serializable {
public:
    Event() = default;
    ~Event() override = default;

    // Called once when the event becomes the front of its entity's queue.
    virtual void Start() {}
    // Called every fixed step while the event is the front.
    virtual void Update(float /*dt*/) {}

    // A new event of the same type with this event's saved (cached) values; no owner.
    std::unique_ptr<Event> Clone() const;

    bool IsDone() const { return done_; }
    EventType GetType() const { return type_; }
    void SetType(EventType type) { type_ = type; }
    // The type the editor's type selector shows.
    EventType GetEditorType() const { return editorType_; }
    void SetEditorType(EventType type) { editorType_ = type; }
    Entity* GetOwner() const { return owner_; }
    void SetOwner(Entity* owner) { owner_ = owner; }

protected:
    void SetDone(bool done = true) { done_ = done; }

private:
    bool done_ = false;
    EventType type_ = 0;
    EventType editorType_ = 0;
    Entity* owner_ = nullptr;
};

// An ordered, owned list of events (a "vecEvents" field); its address is its identity.
using EventList = std::vector<std::unique_ptr<Event>>;
