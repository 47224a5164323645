#pragma once

#include <string>

#include "world/Entity.h"

class Camera;
class Event;
class PlayerC;
struct View;

// What the event kinds reach from their owner. Each logs one ERROR line naming the event when the
// thing asked for is missing, so that the kind can finish without effect.

// The entity whose IdentifierC ID is exactly id, over the owner's scene; null when there is none.
Entity* LookUp(const Event& event, const std::string& id);
// The same, logging when there is none.
Entity* FindTarget(const Event& event, const std::string& id);
// The owner when id is empty, otherwise FindTarget.
Entity* OwnerOrTarget(const Event& event, const std::string& id);
// The player component of the player entity of the owner's entity list.
PlayerC* PlayerOf(const Event& event);
// The camera of the owner's entity list.
Camera* OwnerCamera(const Event& event);
// The view the renderer works on: during an entity list's step, the view of its space.
View* CurrentView(const Event& event);

// The entity's first component of class T; logs and answers null when it has none. A null
// entity answers null without a line: its lookup has already said that it is missing.
template <class T>
T* RequireComponent(const Event& event, const Entity* entity);

// The log line of a kind that cannot act: "<event name>: <what> not found!".
void LogMissing(const Event& event, const std::string& what);

template <class T>
T* RequireComponent(const Event& event, const Entity* entity) {
    if (entity == nullptr) {
        return nullptr;
    }
    T* component = entity->GetComponent<T>();
    if (component == nullptr) {
        LogMissing(event, std::string(ComponentName(T::kType)) + " component");
    }
    return component;
}
