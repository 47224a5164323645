/*
 * Plays decoded sounds through OpenAL sources kept in a pool of slots that grows on demand.
 * PlaySound claims a slot and hands out its index and generation as the handle, which later calls
 * turn back into a slot through Find. Volume and pause changes are stored in the slot or group
 * first, then pushed to the source by Apply. The end of a sound is noticed only by polling in
 * Live, which Update, IsPlaying and FreeSlot call. Without a device the same bookkeeping runs on
 * slots whose source is 0.
 */
#include "platform/AudioSystem.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <algorithm>
#include <cmath>

namespace {

// The one device and context of the process, shared by every open system.
struct SharedDevice {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    // Number of systems that joined; device and context stay open while it is above 0.
    int users = 0;
};

SharedDevice& Shared()
{
    static SharedDevice shared;
    return shared;
}

bool JoinDevice(int maxChannels)
{
    SharedDevice& shared = Shared();
    // Only the first system to join opens the device, so its maxChannels shapes the request: 32
    // asks for 31 mono and 1 stereo source.
    if (shared.users == 0) {
        shared.device = alcOpenDevice(nullptr);
        if (!shared.device)
            return false;
        // One of the sources is asked for as stereo; the device counts both kinds together.
        const ALCint attributes[] = {ALC_MONO_SOURCES, maxChannels - 1, ALC_STEREO_SOURCES, 1, 0};
        shared.context = alcCreateContext(shared.device, attributes);
        if (!shared.context || !alcMakeContextCurrent(shared.context)) {
            if (shared.context)
                alcDestroyContext(shared.context);
            alcCloseDevice(shared.device);
            // Back to the initial state, so a later JoinDevice tries again from scratch.
            shared = SharedDevice{};
            return false;
        }
    }
    ++shared.users;
    return true;
}

void LeaveDevice()
{
    SharedDevice& shared = Shared();
    if (--shared.users > 0)
        return;
    // The order matters: a context should not be current when destroyed, and a device cannot be
    // closed while it still has contexts.
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(shared.context);
    alcCloseDevice(shared.device);
    shared = SharedDevice{};
}

} // namespace

AudioSystem::~AudioSystem()
{
    Close();
}

AudioResult AudioSystem::Open(int maxChannels)
{
    // Opening twice changes nothing and answers Ok, even when the first call answered NoDevice.
    if (open_)
        return AudioResult::Ok;
    // JoinDevice asks for maxChannels - 1 mono sources plus one stereo source, so 2 is the
    // smallest count that leaves one of each.
    if (maxChannels < 2)
        return AudioResult::InvalidParam;
    // Set before the device is tried: after NoDevice the system still counts as open and runs
    // silently.
    open_ = true;
    maxChannels_ = maxChannels;
    // The pool never outgrows this reservation, so push_back does not move slots while a pointer
    // to one is in use.
    slots_.reserve(static_cast<size_t>(maxChannels));
    device_ = JoinDevice(maxChannels);
    return device_ ? AudioResult::Ok : AudioResult::NoDevice;
}

AudioResult AudioSystem::Close()
{
    if (!open_)
        return AudioResult::Ok;
    // Sources let go of their buffers before the sounds are freed, because OpenAL refuses to
    // delete a buffer still attached to a source. The device is left last, since the AL calls
    // before it need the context.
    HaltWhere([](const Slot&) { return true; });
    sounds_.clear();
    groups_.clear();
    for (Slot& slot : slots_)
        if (slot.source != 0)
            alDeleteSources(1, &slot.source);
    slots_.clear();
    if (device_)
        LeaveDevice();
    open_ = false;
    device_ = false;
    return AudioResult::Ok;
}

AudioResult AudioSystem::Update()
{
    // Called for its side effect: a slot whose sound has ended is halted and drops its sound and
    // group.
    for (Slot& slot : slots_)
        Live(slot);
    return AudioResult::Ok;
}

AudioResult AudioSystem::CreateSound(const std::string& path, bool looping, AudioSound** sound)
{
    *sound = nullptr;
    std::unique_ptr<AudioSound> loaded;
    const AudioResult result = AudioSound::Load(path, looping, device_, &loaded);
    if (result != AudioResult::Ok)
        return result;
    *sound = loaded.get();
    // The system keeps ownership. The caller's pointer survives growth of the vector, because only
    // the unique_ptr moves, and is valid until ReleaseSound or Close.
    sounds_.push_back(std::move(loaded));
    return AudioResult::Ok;
}

AudioResult AudioSystem::ReleaseSound(AudioSound* sound)
{
    if (!Owns(sound))
        return AudioResult::InvalidParam;
    // Must come before the erase, so that no slot keeps a pointer to the freed sound.
    HaltWhere([sound](const Slot& slot) { return slot.sound == sound; });
    sounds_.erase(std::find_if(sounds_.begin(), sounds_.end(),
                               [sound](const std::unique_ptr<AudioSound>& s) { return s.get() == sound; }));
    return AudioResult::Ok;
}

AudioResult AudioSystem::CreateChannelGroup(AudioChannelGroup** group)
{
    groups_.push_back(std::make_unique<AudioChannelGroup>());
    *group = groups_.back().get();
    return AudioResult::Ok;
}

AudioResult AudioSystem::ReleaseChannelGroup(AudioChannelGroup* group)
{
    if (!Owns(group))
        return AudioResult::InvalidParam;
    // Apply reads the group through the slot, so the slots must forget it before it is freed.
    HaltWhere([group](const Slot& slot) { return slot.group == group; });
    groups_.erase(std::find_if(groups_.begin(), groups_.end(),
                               [group](const std::unique_ptr<AudioChannelGroup>& g) { return g.get() == group; }));
    return AudioResult::Ok;
}

AudioResult AudioSystem::PlaySound(AudioSound* sound, AudioChannelGroup* group, AudioChannel* channel)
{
    *channel = AudioChannel{};
    if (!Owns(sound) || !Owns(group))
        return AudioResult::InvalidParam;
    Slot* slot = FreeSlot();
    if (!slot)
        return AudioResult::NoFreeChannel;
    // A new generation makes older handles to this slot stale. The count wraps from UINT32_MAX to
    // 1, skipping 0, the value of a slot that was never played.
    slot->generation = slot->generation == UINT32_MAX ? 1 : slot->generation + 1;
    // Without a device a one-shot ends at once and a loop runs until it is stopped.
    slot->live = device_ || sound->Looping();
    slot->paused = false;
    slot->volume = 1.0f;
    slot->sound = sound;
    slot->group = group;
    if (slot->source != 0) {
        alSourcei(slot->source, AL_BUFFER, static_cast<ALint>(sound->Buffer()));
        alSourcei(slot->source, AL_LOOPING, sound->Looping() ? AL_TRUE : AL_FALSE);
        // Puts the source in AL_INITIAL. Apply starts sources from that state but leaves stopped
        // ones alone, so without the rewind a reused source would stay silent.
        alSourceRewind(slot->source);
        Apply(*slot);
    }
    *channel = AudioChannel{static_cast<std::uint32_t>(slot - slots_.data()), slot->generation};
    return AudioResult::Ok;
}

AudioResult AudioSystem::SetVolume(AudioChannel channel, float volume)
{
    Slot* slot = Find(channel);
    if (!slot)
        return AudioResult::InvalidHandle;
    // 1.5 is stored as 1.0; NaN stores nothing, and Apply then just sends the old volume again.
    const AudioResult result = ClampVolume(volume, &slot->volume);
    Apply(*slot);
    return result;
}

AudioResult AudioSystem::GetVolume(AudioChannel channel, float* volume) const
{
    const Slot* slot = Find(channel);
    if (!slot)
        return AudioResult::InvalidHandle;
    *volume = slot->volume;
    return AudioResult::Ok;
}

AudioResult AudioSystem::SetPaused(AudioChannel channel, bool paused)
{
    Slot* slot = Find(channel);
    if (!slot)
        return AudioResult::InvalidHandle;
    slot->paused = paused;
    Apply(*slot);
    return AudioResult::Ok;
}

AudioResult AudioSystem::GetPaused(AudioChannel channel, bool* paused) const
{
    const Slot* slot = Find(channel);
    if (!slot)
        return AudioResult::InvalidHandle;
    *paused = slot->paused;
    return AudioResult::Ok;
}

AudioResult AudioSystem::Stop(AudioChannel channel)
{
    Slot* slot = Find(channel);
    if (!slot)
        return AudioResult::InvalidHandle;
    // Harmless on a channel that already ended, since halting twice leaves the same state.
    Halt(*slot);
    return AudioResult::Ok;
}

AudioResult AudioSystem::IsPlaying(AudioChannel channel, bool* playing)
{
    *playing = false;
    Slot* slot = Find(channel);
    if (!slot)
        return AudioResult::InvalidHandle;
    *playing = Live(*slot);
    return AudioResult::Ok;
}

AudioResult AudioSystem::SetVolume(AudioChannelGroup* group, float volume)
{
    if (!Owns(group))
        return AudioResult::InvalidParam;
    const AudioResult result = ClampVolume(volume, &group->volume_);
    // Each source holds the finished product of both volumes, so a group change has to be sent to
    // every slot in the group.
    for (Slot& slot : slots_)
        if (slot.group == group)
            Apply(slot);
    return result;
}

AudioResult AudioSystem::GetVolume(const AudioChannelGroup* group, float* volume) const
{
    if (!Owns(group))
        return AudioResult::InvalidParam;
    *volume = group->volume_;
    return AudioResult::Ok;
}

AudioResult AudioSystem::SetPaused(AudioChannelGroup* group, bool paused)
{
    if (!Owns(group))
        return AudioResult::InvalidParam;
    // The channels' own flags are untouched, so resuming the group does not resume a channel that
    // was paused by itself.
    group->paused_ = paused;
    for (Slot& slot : slots_)
        if (slot.group == group)
            Apply(slot);
    return AudioResult::Ok;
}

AudioResult AudioSystem::GetPaused(const AudioChannelGroup* group, bool* paused) const
{
    if (!Owns(group))
        return AudioResult::InvalidParam;
    *paused = group->paused_;
    return AudioResult::Ok;
}

AudioResult AudioSystem::Stop(AudioChannelGroup* group)
{
    if (!Owns(group))
        return AudioResult::InvalidParam;
    HaltWhere([group](const Slot& slot) { return slot.group == group; });
    return AudioResult::Ok;
}

AudioSystem::Slot* AudioSystem::Find(AudioChannel channel)
{
    return const_cast<Slot*>(static_cast<const AudioSystem*>(this)->Find(channel));
}

const AudioSystem::Slot* AudioSystem::Find(AudioChannel channel) const
{
    // An ended channel still resolves until its slot is played again: a handle with generation 5
    // fails once the slot reaches 6.
    if (channel.IsEmpty() || channel.index >= slots_.size() || slots_[channel.index].generation != channel.generation)
        return nullptr;
    return &slots_[channel.index];
}

bool AudioSystem::Owns(const AudioChannelGroup* group) const
{
    return group && std::any_of(groups_.begin(), groups_.end(),
                                [group](const std::unique_ptr<AudioChannelGroup>& g) { return g.get() == group; });
}

bool AudioSystem::Owns(const AudioSound* sound) const
{
    // Compares addresses without dereferencing the argument, so null or an unknown pointer simply
    // yields false.
    return sound && std::any_of(sounds_.begin(), sounds_.end(),
                                [sound](const std::unique_ptr<AudioSound>& s) { return s.get() == sound; });
}

AudioSystem::Slot* AudioSystem::FreeSlot()
{
    // Ended slots are reused before the pool grows.
    for (Slot& slot : slots_)
        if (!Live(slot))
            return &slot;
    if (static_cast<int>(slots_.size()) >= maxChannels_)
        return nullptr;
    Slot slot;
    if (device_) {
        // Clears any earlier error, so the check below speaks only for alGenSources.
        alGetError();
        alGenSources(1, &slot.source);
        if (alGetError() != AL_NO_ERROR)
            return nullptr;
        // Sounds are not placed in space: distance is applied as volume by the caller.
        alSourcei(slot.source, AL_SOURCE_RELATIVE, AL_TRUE);
        // Position zero relative to the listener, with no rolloff, keeps the gain independent of
        // the listener's place.
        alSource3f(slot.source, AL_POSITION, 0.0f, 0.0f, 0.0f);
        alSourcef(slot.source, AL_ROLLOFF_FACTOR, 0.0f);
    }
    slots_.push_back(slot);
    return &slots_.back();
}

bool AudioSystem::Live(Slot& slot)
{
    // Paused and not yet started sources count as live; only AL_STOPPED means the end. A slot
    // without a source keeps the value PlaySound gave it.
    if (slot.live && slot.source != 0) {
        ALint state = AL_STOPPED;
        alGetSourcei(slot.source, AL_SOURCE_STATE, &state);
        if (state == AL_STOPPED)
            Halt(slot);
    }
    return slot.live;
}

void AudioSystem::Apply(Slot& slot)
{
    // Halted slots have a null group, so this check also protects the reads of slot.group below.
    if (slot.source == 0 || !slot.live)
        return;
    // For example, channel 0.5 in a group at 0.5 sounds at 0.25.
    alSourcef(slot.source, AL_GAIN, slot.volume * slot.group->volume_);
    ALint state = AL_STOPPED;
    alGetSourcei(slot.source, AL_SOURCE_STATE, &state);
    if (slot.paused || slot.group->paused_) {
        if (state == AL_PLAYING)
            alSourcePause(slot.source);
    } else if (state == AL_PAUSED || state == AL_INITIAL) {
        // Playing an already playing source would restart it from the beginning, and a stopped one
        // has ended, so neither reaches this call.
        alSourcePlay(slot.source);
    }
}

void AudioSystem::Halt(Slot& slot)
{
    if (slot.source != 0) {
        alSourceStop(slot.source);
        // Accepted only on a source that is not playing or paused, hence the stop first.
        alSourcei(slot.source, AL_BUFFER, 0);
    }
    // Generation, volume and pause flag stay, so the old handle can still read them.
    slot.live = false;
    slot.sound = nullptr;
    slot.group = nullptr;
}

template <class Pred> void AudioSystem::HaltWhere(Pred pred)
{
    for (Slot& slot : slots_)
        if (pred(slot))
            Halt(slot);
}

AudioResult AudioSystem::ClampVolume(float volume, float* clamped)
{
    // std::clamp would let NaN through, as every comparison with it is false.
    if (std::isnan(volume))
        return AudioResult::InvalidParam;
    *clamped = std::clamp(volume, 0.0f, 1.0f);
    return AudioResult::Ok;
}
