#include "events/EventObject.h"

#include <algorithm>

#include "core/Model.h"
#include "gameplay/PlayerC.h"
#include "physics/RigidBodyC.h"
#include "world/Entity.h"
#include "world/IdentifierC.h"
#include "world/TransformC.h"

namespace {

float XOf(const Entity& entity) {
    const RigidBodyC* body = entity.GetComponent<RigidBodyC>();
    return body != nullptr ? body->Position.x : entity.GetTransform().position.x;
}

} // namespace

EventObject::EventObject() {
    AddField("OneWayCollision", &OneWayCollision, "");
    AddField("ExitLeft", &ExitLeft, "");
    AddField("TouchOnce", &TouchOnce, "");
    AddField("CollideOnce", &CollideOnce, "");
    AddField("InteractEnabled", &InteractEnabled, "");
    AddField("ActivateEnabled", &ActivateEnabled, "");
    AddField("CompanionEnabled", &CompanionEnabled, "");
    AddField("CollideEnabled", &CollideEnabled, "");
    AddField("CollisionMatrix", &CollisionMatrix, "");
    AddField("IsElectric", &IsElectric, "Emits electricity that will connect to an open socket.");
    AddSavedValue(&count_);
    AddField("InitializeEvent", &InitializeEvent, "");
    AddField("InteractEvent", &InteractEvent, "");
    AddField("ActivateEvent", &ActivateEvent, "");
    AddField("CollisionEvent", &CollisionEvent, "");
    AddField("CollisionExitEvent", &CollisionExitEvent, "");
    AddField("CountEvent", &CountEvent, "");
    AddField("TouchEvent", &TouchEvent, "");
    AddField("GlobalVariable", &GlobalVariableEvent, "");
    AddField("CompanionEvent", &CompanionEvent, "");
    AddField("CollisionIdentifier", &CollisionIdentifier, "");
    AddField("GlobalVariable", &GlobalVariable,
             "Will call Global Initialize if this variable is the same as VariableValue.");
    AddComponentTypeField("CollisionObjectType", &CollisionObjectType, "");
    AddField("MaxCount", &MaxCount, "");
    AddField("VariableValue", &VariableValue,
             "Value of the global variable that will be used to call Global Initialize.");
    AddFunction("Adjust_Interact_Enabled", &EventObject::Adjust_Interact_Enabled);
    AddFunction("Adjust_Collide_Enabled", &EventObject::Adjust_Collide_Enabled);
    AddFunction("Adjust_Count", &EventObject::Adjust_Count);
}

EventObject::~EventObject() = default;

void EventObject::Initialize() {
    if (!typeConverted_) {
        CollisionObjectType += 1;
        typeConverted_ = true;
    }
    RunEvents(InitializeEvent);
    if (CountReached()) {
        RunEvents(CountEvent);
    }
    if (!GlobalVariable.empty()) {
        const int value = Model::Instance()->GetGlobalState().GetGlobalVariable(GlobalVariable);
        if (static_cast<float>(value) == VariableValue) {
            RunEvents(GlobalVariableEvent);
        }
    }
}

void EventObject::Interact() {
    if (InteractEnabled) {
        RunEvents(InteractEvent);
    }
}

void EventObject::Activate() {
    if (ActivateEnabled) {
        RunEvents(ActivateEvent);
    }
}

void EventObject::Adjust_Count(int amount) {
    count_ += amount;
    if (CountReached()) {
        RunEvents(CountEvent);
    }
}

bool EventObject::MatchesCollisionType(Entity& other) const {
    if (other.GetComponent(CollisionObjectType) == nullptr) {
        return false;
    }
    if (CollisionObjectType != ComponentTypes::Identifier) {
        return true;
    }
    const IdentifierC* identifier = other.GetComponent<IdentifierC>();
    return identifier->id == CollisionIdentifier;
}

bool EventObject::InContact(const Entity* other) const {
    return std::any_of(contacts_.begin(), contacts_.end(),
                       [other](const EntityHandle& contact) { return contact.Refers(other); });
}

void EventObject::ForgetContact(const Entity* other) {
    contacts_.erase(std::remove_if(contacts_.begin(), contacts_.end(),
                                   [other](const EntityHandle& contact) {
                                       return contact.Get() == nullptr || contact.Refers(other);
                                   }),
                    contacts_.end());
}

void EventObject::OnCollision(Entity* other) {
    if (!CollideEnabled || other == nullptr) {
        return;
    }
    if (other->GetComponent(CollisionObjectType) != nullptr) {
        if (CollideOnce && collided_) {
            return;
        }
        if (CollisionMatrix && !Model::Instance()->GetPhysics().CanEntitiesCollide(GetOwner(), other)) {
            return;
        }
        if (!MatchesCollisionType(*other)) {
            return;
        }
        // A contact that lasts over several steps runs the list once.
        if (!InContact(other)) {
            contacts_.push_back(other->Handle());
            collider_ = other->Handle();
            RunEvents(CollisionEvent);
            collided_ = true;
        }
    }
    if (!touched_ && other->GetComponent<PlayerC>() != nullptr) {
        RunEvents(TouchEvent);
        touched_ = true;
    }
}

bool EventObject::LeftOnExitSide(Entity& other) const {
    const float ownX = XOf(*GetOwner());
    const float otherX = XOf(other);
    return ExitLeft ? ownX > otherX : otherX > ownX;
}

void EventObject::OnCollisionExit(Entity* other) {
    if (other == nullptr) {
        return;
    }
    ForgetContact(other);
    if (collider_.Refers(other)) {
        const bool exits = !OneWayCollision || LeftOnExitSide(*other);
        if (exits) {
            RunEvents(CollisionExitEvent);
            collider_ = EntityHandle();
        }
        if (OneWayCollision) {
            return;
        }
    }
    if (other->GetComponent<PlayerC>() != nullptr && !TouchOnce) {
        touched_ = false;
    }
}
