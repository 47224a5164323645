/*
 * Looks up an entity, checks that it has a rigid body and registers it with the physics as a
 * static object; either lookup failing is logged and changes nothing.
 */
#include "events/AddAsStaticObject.h"

#include "core/Model.h"
#include "events/EventTargets.h"
#include "physics/RigidBodyC.h"

AddAsStaticObject::AddAsStaticObject() {
    AddField("Entity_ID", &Entity_ID, "The object ID that you wish to add to");
}

void AddAsStaticObject::Start() {
    SetDone();
    Logger& log = Model::Instance()->GetLogger();
    Entity* target = LookUp(*this, Entity_ID);
    if (target == nullptr) {
        log.Log(true, 1, "ObjectID not found! Are you sure the object exist?");
        return;
    }
    RigidBodyC* body = target->GetComponent<RigidBodyC>();
    if (body == nullptr) {
        log.Log(true, 1, "Current object does not have a RigidBody! Unable to add as static to quadtree");
        return;
    }
    // Zeroed before the handover, so AddStaticObject already finds the body without mass.
    body->Mass = 0.0f;
    Model::Instance()->GetPhysics().AddStaticObject(target);
}
