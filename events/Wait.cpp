/*
 * Randomizes the time once in Start, then lets the base class count it down.
 */
#include "events/Wait.h"

#include "core/Random.h"

Wait::Wait() : TimedEvent(TimingRule::StepWhileCovered, &Duration) {
    AddField("Duration", &Duration, "");
    AddField("Randomness", &Randomness, "");
}

// With Duration 2 and Randomness 1 the wait lies between 1.5 and 2.5 seconds.
void Wait::Start() { Duration += RandomFloat(0.0f, 1.0f) * Randomness - Randomness / 2.0f; }
