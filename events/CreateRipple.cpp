/*
 * Passes its configured values to the owner's ripple component in a single call.
 */
#include "events/CreateRipple.h"

#include "events/EventTargets.h"
#include "render/RippleC.h"

CreateRipple::CreateRipple() {
    AddField("Border_Width", &Border_Width, "");
    AddField("End_Border_Width", &End_Border_Width, "");
    AddField("Duration", &Duration, "");
    AddField("Start_Color", &Start_Color, "");
    AddField("End_Color", &End_Color, "");
    AddField("Start_Radius", &Start_Radius, "");
    AddField("End_Radius", &End_Radius, "");
}

void CreateRipple::Start() {
    // The event does not wait for the ripple: Duration goes to the component, and the event is
    // finished as soon as it starts.
    SetDone();
    if (RippleC* ripple = RequireComponent<RippleC>(*this, GetOwner())) {
        ripple->EmitRipple(Border_Width, End_Border_Width, Duration, Start_Color, End_Color, Start_Radius, End_Radius);
    }
}
