#pragma once

#include "events/Event.h"

class SoundC;

// Fades one music track or looping sound of the owner's first sound component in from silence
// to its volume, or out from its volume to silence (the sound then plays on at volume 0).
class SoundFade : public Event {
public:
    enum class Track { Music, Loop };
    enum class Direction { In, Out };

    void Start() override;
    void Update(float dt) override;

    float Duration = 0.0f;
    int Sound_ID = 0;

protected:
    SoundFade(Track track, Direction direction);

private:
    float ReadVolume() const;
    void WriteVolume(float volume) const;

    Track track_;
    Direction direction_;
    SoundC* sound_ = nullptr;
    float elapsed_ = 0.0f;
    float volume_ = 0.0f;
};
