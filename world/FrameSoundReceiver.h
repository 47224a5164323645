#pragma once

class SoundC;

// What a sound component asks of its entity's animator: start one of its looping sounds when the
// animation reaches a frame (the animator then calls SoundC::PlayLSFX(index, true)).
class FrameSoundReceiver {
public:
    virtual void SetFrameSound(SoundC* sound, int index, int frame) = 0;

protected:
    ~FrameSoundReceiver() = default;
};
