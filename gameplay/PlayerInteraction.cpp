// What the player does with the objects it touches: gathering, using, lights.
#include "gameplay/PlayerC.h"

#include <algorithm>

#include "core/Model.h"
#include "events/EventObject.h"
#include "gameplay/ControllerC.h"
#include "gameplay/InteractableC.h"
#include "physics/RigidBodyC.h"
#include "physics/UPhysics.h"
#include "render/LightC.h"
#include "world/Entity.h"
#include "world/IdentifierC.h"

namespace {

// A light object: a light and an identifier whose ID begins with "Light".
bool IsLightObject(const Entity& entity) {
    const IdentifierC* identifier = entity.GetComponent<IdentifierC>();
    return entity.GetComponent<LightC>() != nullptr && identifier != nullptr &&
           identifier->id.compare(0, 5, "Light") == 0;
}

} // namespace

void PlayerC::HandleInteractionInput() {
    if (controller_->IsReleased(ControllerC::Interact) && !touched_.empty() && !carrying_) {
        UseTouched();
    }
    touched_.clear();
}

void PlayerC::UseTouched() {
    Entity* target = touched_.empty() ? nullptr : touched_.front().Get();
    if (target == nullptr) {
        return;
    }
    if (EventObject* trigger = target->GetComponent<EventObject>()) {
        trigger->Interact();
        interacted_ = true;
    }
}

void PlayerC::OnCollision(Entity* other) {
    if (other == nullptr) {
        return;
    }
    const bool known = std::any_of(touched_.begin(), touched_.end(),
                                   [other](const EntityHandle& touched) { return touched.Refers(other); });
    if (controlsEnabled_ && !interacted_ && !known && other->GetComponent<InteractableC>() != nullptr) {
        touched_.push_back(other->Handle());
    }
    const RigidBodyC* otherBody = other->GetComponent<RigidBodyC>();
    if (otherBody != nullptr && otherBody->Blocking) {
        TestFootRays(*otherBody);
    }
    if (IsLightObject(*other)) {
        TouchLight(*other);
    }
}

void PlayerC::OnCollisionExit(Entity* other) {
    if (other != nullptr && IsLightObject(*other)) {
        lit_ = false;
        if (currentLight_.Refers(other)) {
            currentLight_ = EntityHandle();
        }
    }
}

void PlayerC::TestFootRays(const RigidBodyC& other) {
    UpdateRays();
    if (Model::Instance()->GetPhysics().CanCollide(*body_, other)) {
        const BoundingBox box = other.GetBoundingBox();
        for (Ray& ray : footRays_) {
            ray.Intersect(box);
        }
    }
}

void PlayerC::TouchLight(Entity& light) {
    lit_ = !IsHidden() && light.GetComponent<LightC>()->IsTurnedOn();
    if (lit_) {
        currentLight_ = light.Handle();
    }
}
