#pragma once

// A group of channels sharing a volume and a pause, applied on top of each channel's own.
class AudioChannelGroup {
public:
    float Volume() const { return volume_; }
    bool Paused() const { return paused_; }

private:
    friend class AudioSystem;
    float volume_ = 1.0f;
    bool paused_ = false;
};
