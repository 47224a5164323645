#pragma once

// The animation frame at which the animator starts one looping sound of the sound component.
struct AnimSyncEntry {
    int soundId = 0;
    int frame = 0;
};
