/*
 * Compares time accumulated through Add with the interval; a restart drops the overshoot.
 */
#include "core/IntervalTimer.h"

bool IntervalTimer::Check() {
    if (elapsed_ > interval_) {
        elapsed_ = 0.0f;
        return true;
    }
    return false;
}

void IntervalTimer::Reset(float interval) {
    interval_ = interval;
    elapsed_ = 0.0f;
}
