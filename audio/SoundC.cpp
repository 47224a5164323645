/*
 * Turns requests by list index into calls by file name on the audio player held by Model, after
 * checking the index. Initialize loads the three sound lists and makes the configured starts;
 * Update then runs the music switch countdown and sets the volume of distance-limited loops. Those
 * loops are tracked in inRange_, which StartLoop fills and the stop methods shrink. Music changes
 * also go through the cross-fade state in GlobalState, which is shared beyond this component.
 */
#include "audio/SoundC.h"

#include "audio/Audio.h"
#include "core/GlobalState.h"
#include "core/Model.h"
#include "core/Vector2D.h"
#include "world/Entity.h"
#include "world/EntityList.h"
#include "world/FrameSoundReceiver.h"
#include "world/TransformC.h"

#include <algorithm>

namespace {

// With three entries, 0 to 2 pass while -1 and 3 fail; an empty list rejects every index.
template <class T> bool Inside(const std::vector<T>& list, int index)
{
    return index >= 0 && index < static_cast<int>(list.size());
}

} // namespace

SoundC::SoundC() : audio_(&Model::Instance()->GetAudio())
{
    AddField("Start_BGM", &startBGM_, "");
    AddField("Start_LSFX", &startLSFX_, "");
    AddField("Start_BGM_ID", &startBGMId_, "");
    AddField("Start_LSFX_ID", &startLSFXId_, "");
    AddField("Distance_Limit", &distanceLimit_, "");
    AddField("Distance", &distance_, "");
    AddField("AnimSync_Mode", &animSyncMode_, "");
    AddField("BGMs", &bgms_, "");
    AddField("SFXs", &sfxs_, "");
    AddField("LoopingSFXs", &loopingSfxs_, "");
    AddField("AnimSync", &animSync_, "");
    AddFunction("Stop_BGM", &SoundC::Stop_BGM);
    AddFunction("Play_BGM", &SoundC::Play_BGM);
    AddFunction("Play_LSFX", &SoundC::Play_LSFX);
    AddFunction("Stop_LSFX", &SoundC::Stop_LSFX);
}

SoundC::~SoundC() = default;

void SoundC::Initialize()
{
    // Loading comes first because the player ignores names that are not loaded, so the starts
    // below would do nothing.
    audio_->LoadSounds(sfxs_, loopingSfxs_, bgms_);
    if (startBGM_ && Inside(bgms_, startBGMId_))
        StartMusic(bgms_[startBGMId_].filename);
    if (startLSFX_ && Inside(loopingSfxs_, startLSFXId_))
        StartLoop(startLSFXId_);
    // Stays null without sync mode or when the owner's animator is no FrameSoundReceiver; PlayLSFX
    // then starts loops at once.
    if (animSyncMode_ && GetOwner())
        animator_ = dynamic_cast<FrameSoundReceiver*>(GetOwner()->GetComponent(ComponentTypes::Animator));
}

void SoundC::StartMusic(const std::string& name)
{
    GlobalState& global = Model::Instance()->GetGlobalState();
    // The same track, or any track while a fade is requested, leaves the music alone unless
    // restartMusic is set.
    if (name == audio_->GetCurrentBGM() || global.crossFade.IsRequested()) {
        if (global.restartMusic) {
            audio_->StopMusic();
            audio_->PlayMusic(name);
        }
    } else if (global.switchingAllowed) {
        global.crossFade.Begin(name, audio_->GetBGMVolume(), kCrossFadeDuration);
        countdown_ = countdownLength_;
    } else {
        audio_->StopMusic();
        audio_->PlayMusic(name);
    }
}

void SoundC::Update(float dt)
{
    const GlobalState& global = Model::Instance()->GetGlobalState();
    // Only the component that asked for the switch keeps its fallback countdown.
    if (countdown_ > 0.0f && (global.crossFade.IsRequested() || global.switchingAllowed) &&
        !global.crossFade.IsFinished()) {
        // From 20 with steps of 0.5, the fortieth counted update forces the switch.
        countdown_ -= dt;
        if (countdown_ <= 0.0f)
            ForceMusicSwitch();
    }
    float distance = 0.0f;
    // The order matters: PlayerDistance fills distance before the last test reads it.
    if (!distanceLimit_ || inRange_.empty() || !PlayerDistance(&distance) || distance >= distance_)
        return;
    for (int index : inRange_) {
        const SoundStruct& sound = loopingSfxs_[index];
        // StartLoop leaves these loops paused, so they become audible here. With a limit of 10, a
        // distance of 4 and a volume of 0.5, the result is 0.6 * 0.5 = 0.3.
        audio_->PauseLSFX(sound.filename, false);
        audio_->SetLSFXVolume(DistanceScale(distance) * sound.volume, sound.filename);
    }
}

void SoundC::ForceMusicSwitch()
{
    GlobalState& global = Model::Instance()->GetGlobalState();
    global.crossFade.ForceSwitch(*audio_);
    global.switchingAllowed = false;
    countdown_ = 0.0f;
}

void SoundC::PlaySFX(int index)
{
    if (!Inside(sfxs_, index))
        return;
    const SoundStruct& sound = sfxs_[index];
    if (!distanceLimit_) {
        audio_->PlaySFX(sound.filename);
        return;
    }
    float distance = 0.0f;
    if (!PlayerDistance(&distance))
        return;
    audio_->PlaySFX(sound.filename);
    // Set after the play, which starts at the loaded volume. It reaches every playing channel of
    // this name, including earlier plays.
    audio_->SetSFXVolume(DistanceScale(distance) * sound.volume, sound.filename);
}

void SoundC::PlayLSFX(int index, bool immediate)
{
    // The first entry for this sound hands the start to the animator, and nothing plays yet. An
    // index without an entry falls through to an immediate start.
    if (animSyncMode_ && !immediate && animator_) {
        for (const AnimSyncEntry& entry : animSync_) {
            if (entry.soundId == index) {
                animator_->SetFrameSound(this, entry.soundId, entry.frame);
                return;
            }
        }
    }
    if (Inside(loopingSfxs_, index))
        StartLoop(index);
}

// The caller must have checked the index. Under a distance limit the loop starts paused and waits
// for Update to find the player near enough.
void SoundC::StartLoop(int index)
{
    const std::string& name = loopingSfxs_[index].filename;
    audio_->PlayLSFX(name);
    if (distanceLimit_) {
        inRange_.push_back(index);
        audio_->PauseLSFX(name, true);
    }
}

void SoundC::StopLSFX(int index)
{
    if (!Inside(loopingSfxs_, index))
        return;
    audio_->StopLSFX(loopingSfxs_[index].filename);
    if (distanceLimit_) {
        const auto found = std::find(inRange_.begin(), inRange_.end(), index);
        if (found != inRange_.end())
            inRange_.erase(found);
    }
}

void SoundC::StopSounds(bool loopingOnly)
{
    // Passing false stops effects through the shared player, so other entities' effects end too;
    // passing true stops loops by this component's own names.
    if (!loopingOnly) {
        audio_->StopAllSFX();
        return;
    }
    for (const SoundStruct& sound : loopingSfxs_)
        audio_->StopLSFX(sound.filename);
    inRange_.clear();
}

float SoundC::GetBGMVolume(int index) { return EntryVolume(bgms_, index, &Audio::GetBGMVolume); }

float SoundC::GetLSFXVolume(int index) { return EntryVolume(loopingSfxs_, index, &Audio::GetLSFXVolume); }

float SoundC::EntryVolume(const std::vector<SoundStruct>& list, int index,
                          float (Audio::*volumeOf)(const std::string&))
{
    // Tested before Inside, which would reject -1.
    if (index == -1)
        return (audio_->*volumeOf)("");
    if (!Inside(list, index))
        return 0.0f;
    const float playing = (audio_->*volumeOf)(list[index].filename);
    // Zero counts as not playing: with a listed volume of 0.8, a playing 0.3 gives 0.3 and a 0
    // gives 0.8.
    return playing != 0.0f ? playing : list[index].volume;
}

void SoundC::SetBGMVolume(int index, float volume)
{
    // Unlike in the getters, -1 does not address the group here; it is ignored.
    if (Inside(bgms_, index))
        audio_->SetBGMVolume(volume, bgms_[index].filename);
}

void SoundC::SetLSFXVolume(int index, float volume)
{
    if (Inside(loopingSfxs_, index))
        audio_->SetLSFXVolume(volume, loopingSfxs_[index].filename);
}

// Only loops started while the limit is on are tracked, so turning it on does not affect loops
// already running.
void SoundC::SetDistanceLimit(bool on, float distance)
{
    distanceLimit_ = on;
    if (on)
        distance_ = distance;
}

void SoundC::Stop_BGM() { audio_->StopBGM(); }

// Plays directly, without StartMusic's current-track check or cross-fade.
void SoundC::Play_BGM(int index)
{
    if (Inside(bgms_, index))
        audio_->PlayBGM(bgms_[index].filename);
}

void SoundC::Play_LSFX(int index)
{
    if (Inside(loopingSfxs_, index))
        audio_->PlayLSFX(loopingSfxs_[index].filename);
}

void SoundC::Stop_LSFX(int index)
{
    if (Inside(loopingSfxs_, index))
        audio_->StopLSFX(loopingSfxs_[index].filename);
}

// On false the output is left untouched. When a player exists, the component must have an owner.
bool SoundC::PlayerDistance(float* distance) const
{
    const Entity* player = GetEntityList() ? GetEntityList()->GetPlayer() : nullptr;
    if (!player)
        return false;
    *distance = Vec2Distance(GetOwner()->GetTransform().position, player->GetTransform().position);
    return true;
}

float SoundC::DistanceScale(float distance) const
{
    // Falls linearly: with a limit of 10, distance 0 gives 1, 5 gives 0.5, and 10 or more gives 0.
    // A limit of zero never reaches the division, since no distance is below it.
    return distance < distance_ ? (distance_ - distance) / distance_ : 0.0f;
}
