/*
 * Turns outside calls, contacts, a counter and a global variable into runs of the matching event
 * list. Initialize runs the lists due at the start, and the functions registered by name flip
 * switches, count or drop a link. The collision callbacks work as a pair: OnCollision remembers
 * the collider and the player's touch, and OnCollisionExit releases them under its own conditions.
 * An electric trigger also keeps a handle to the socket entity whose particle system it took over.
 */
#include "events/EventObject.h"

#include "core/Model.h"
#include "gameplay/PlayerC.h"
#include "gameplay/SocketC.h"
#include "physics/RigidBodyC.h"
#include "render/LineEmitterC.h"
#include "render/ParticleSystemC.h"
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
    AddFunction("Disable_Other_PS", &EventObject::Disable_Other_PS);
}

EventObject::~EventObject() = default;

void EventObject::Initialize() {
    // The flag keeps a second Initialize from shifting the type again: the default 27 becomes 28
    // once and stays 28.
    if (!typeConverted_) {
        CollisionObjectType += 1;
        typeConverted_ = true;
    }
    RunEvents(InitializeEvent);
    // With the default MaxCount of 0 and a count of 0 this already holds, so CountEvent runs at
    // initialisation.
    if (count_ >= MaxCount) {
        RunEvents(CountEvent);
    }
    if (!GlobalVariable.empty()) {
        if (Model::Instance()->GetGlobalState().GetGlobalVariable(GlobalVariable) == VariableValue) {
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

// Hands CountEvent over on each call that ends at or above MaxCount, not just on the one that
// reaches it: with MaxCount 3, a count going 2, 3, 4 does so twice.
void EventObject::Adjust_Count(int amount) {
    count_ += amount;
    if (count_ >= MaxCount) {
        RunEvents(CountEvent);
    }
}

// Resolved through the handle on each call, so an expired socket entity gives null and not a stale
// pointer.
ParticleSystemC* EventObject::LinkedParticleSystem() const {
    const Entity* socket = linkedParticles_.Get();
    return socket != nullptr ? socket->GetComponent<ParticleSystemC>() : nullptr;
}

void EventObject::Disable_Other_PS() {
    if (ParticleSystemC* particles = LinkedParticleSystem()) {
        particles->Turn_Off();
    }
    // Without the handle LinkedParticleSystem answers null again, which is what OnCollision tests
    // before it links.
    linkedParticles_ = EntityHandle();
}

// Having the component is enough for every type but the identifier, whose ID must also equal
// CollisionIdentifier exactly.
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

// A return from inside the type block skips the touch and socket steps as well, while an object
// without the chosen component type goes straight on to them.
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
        // Every report of a lasting contact hands the list over; the entity ignores it while the
        // list is still running.
        collider_ = other->Handle();
        RunEvents(CollisionEvent);
        collided_ = true;
    }
    // touched_ holds back further runs while the contact lasts; OnCollisionExit may clear it
    // unless TouchOnce is set.
    if (!touched_ && other->GetComponent<PlayerC>() != nullptr) {
        RunEvents(TouchEvent);
        touched_ = true;
    }
    if (IsElectric && LinkedParticleSystem() == nullptr) {
        LinkToSocket(*other);
    }
}

// The handle is stored only when the socket's entity has a particle system; the line end, the
// switching off and the cleared ID follow either way.
void EventObject::LinkToSocket(Entity& other) {
    const SocketC* socket = other.GetComponent<SocketC>();
    if (socket == nullptr || !socket->Ball_Collide) {
        return;
    }
    if (ParticleSystemC* particles = other.GetComponent<ParticleSystemC>()) {
        linkedParticles_ = other.Handle();
        particles->Reactivate();
    }
    // Without a line emitter there is no line to end at the socket, without an identifier no ID to clear.
    if (LineEmitterC* line = GetOwner()->GetComponent<LineEmitterC>()) {
        line->SetFinalLinePos(socket->GetPosition());
    }
    SetDisabled(true);
    if (IdentifierC* identifier = GetOwner()->GetComponent<IdentifierC>()) {
        identifier->id.clear();
    }
}

// With ExitLeft the other entity must have the smaller x: for an owner at 5, one at 3 has left on
// the exit side and one at 7 has not. Equal positions count for neither setting.
bool EventObject::LeftOnExitSide(Entity& other) const {
    const float ownX = XOf(*GetOwner());
    const float otherX = XOf(other);
    return ExitLeft ? ownX > otherX : otherX > ownX;
}

void EventObject::OnCollisionExit(Entity* other) {
    if (other == nullptr) {
        return;
    }
    if (collider_.Refers(other)) {
        const bool exits = !OneWayCollision || LeftOnExitSide(*other);
        // Leaving a one-way trigger on the wrong side keeps the collider, so a later exit on the
        // right side can still run the list.
        if (exits) {
            RunEvents(CollisionExitEvent);
            collider_ = EntityHandle();
        }
        // When the collider leaves a one-way trigger, touched_ stays as it is, whichever side it
        // left by.
        if (OneWayCollision) {
            return;
        }
    }
    if (other->GetComponent<PlayerC>() != nullptr && !TouchOnce) {
        touched_ = false;
    }
}
