/*
 * Binds ViewFade to its fields by address, as they are initialised after the base.
 */
#include "events/FadeSpace.h"

FadeSpace::FadeSpace() : ViewFade(TimingRule::ReduceThenBelowStep, &Duration, &View::opacity, &End_Opacity) {
    AddField("End_Opacity", &End_Opacity, "");
    AddField("Duration", &Duration, "");
}
