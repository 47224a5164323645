/*
 * Binds ViewFade to the view's brightness, passing the addresses of its own fields.
 */
#include "events/ChangeLightingWorld.h"

ChangeLightingWorld::ChangeLightingWorld()
    : ViewFade(TimingRule::StepWhileCovered, &Duration, &View::brightness, &End_Brightness) {
    AddField("End_Brightness", &End_Brightness, "");
    AddField("Duration", &Duration, "");
}
