/*
 * Plays music, one-shot effects and looping effects through system_, each kind in its own channel
 * group with a table of loaded sounds by file name. The constructor opens the system, Init creates
 * the groups, and the Load methods fill the tables; before that, Play quietly does nothing. Each
 * entry remembers the channels it was started on, and Playing weeds out the ended ones whenever
 * they are needed. Layer failures are mostly reported and then passed over, so a missing sound
 * doesn't stop the game. Update has to be called regularly to drive the system and follow the
 * window focus.
 */
#include "audio/Audio.h"

#include "core/GamePath.h"
#include "core/Model.h"
#include "world/SoundStruct.h"

#include <cstdio>
#include <string>

namespace {

constexpr int kChannels = 512;

// The audio layer's own line on standard output, then the engine log's, which names the sound file
// the call was about when there is one.
AudioResult Report(AudioResult result, const char* file, int line, const std::string& sound = std::string())
{
    // The result is handed back either way, so a call can be reported and tested in one
    // expression, as Play does.
    if (result != AudioResult::Ok) {
        std::printf("%s(%d): AUDIO ERROR %d - %s\n", file, line, static_cast<int>(result), AudioResultText(result));
        std::fflush(stdout);
        Model::Instance()->GetLogger().Log(true, 1, "AUDIO ERROR ", static_cast<int>(result), " - ",
                                           AudioResultText(result),
                                           sound.empty() ? std::string() : " (sound file \"" + sound + "\")");
    }
    return result;
}

} // namespace

// Reports a failed layer call with the place it was made from; the caller goes on.
#define AUDIO_REPORT(call) Report((call), __FILE__, __LINE__)
// The same for a call about one sound file.
#define AUDIO_REPORT_FOR(call, sound) Report((call), __FILE__, __LINE__, (sound))

Audio::Audio()
{
    bgm_.looping = true;
    lsfx_.looping = true;
    AUDIO_REPORT(system_.Open(kChannels));
}

Audio::~Audio()
{
    // Teardown goes from the inside out: sounds, then channel groups, then the system that owns
    // them.
    UnloadAll();
    for (SoundGroup* group : {&bgm_, &sfx_, &lsfx_})
        if (group->group)
            AUDIO_REPORT(system_.ReleaseChannelGroup(group->group));
    AUDIO_REPORT(system_.Close());
    // Both neighbours are unlinked so that neither keeps a pointer to this destroyed object.
    if (parent_)
        parent_->child_ = nullptr;
    if (child_)
        child_->parent_ = nullptr;
}

void Audio::Init(Audio* parent)
{
    for (SoundGroup* group : {&bgm_, &sfx_, &lsfx_})
        AUDIO_REPORT(system_.CreateChannelGroup(&group->group));
    if (parent) {
        parent_ = parent;
        parent->child_ = this;
        // Only an Audio with a parent gets this slot, which PlayFileOnce fills with its latest
        // channel and Update polls.
        tracked_.emplace_back();
    }
}

void Audio::LoadSounds(const std::vector<SoundStruct>& sfx, const std::vector<SoundStruct>& lsfx,
                       const std::vector<SoundStruct>& bgm)
{
    LoadSFX(sfx);
    LoadLSFX(lsfx);
    LoadBGM(bgm);
}

void Audio::LoadBGM(const std::vector<SoundStruct>& list) { Load(bgm_, list); }
void Audio::LoadLSFX(const std::vector<SoundStruct>& list) { Load(lsfx_, list); }
void Audio::LoadSFX(const std::vector<SoundStruct>& list) { Load(sfx_, list); }

void Audio::PlayBGM(const std::string& name) { Play(bgm_, name); }
void Audio::PlayLSFX(const std::string& name) { Play(lsfx_, name); }
void Audio::PlaySFX(const std::string& name) { Play(sfx_, name); }

void Audio::StopBGM()
{
    // The channel lists of the entries stay as they are; Playing drops the stopped channels at the
    // next look.
    StopGroup(bgm_);
    currentBGM_.clear();
}

void Audio::PlayMusic(const std::string& track)
{
    // Starting a track doesn't stop the one before, so without StopBGM the two overlap. The name
    // is recorded even if the track isn't loaded.
    PlayBGM(track);
    currentBGM_ = track;
}

void Audio::StopAllSFX()
{
    StopGroup(sfx_);
    StopGroup(lsfx_);
}

void Audio::StopLSFX(const std::string& name)
{
    // An empty name means the whole looping group.
    if (name.empty()) {
        StopGroup(lsfx_);
        return;
    }
    SoundEntry* entry = Find(lsfx_, name);
    if (!entry)
        return;
    for (AudioChannel channel : Playing(*entry))
        AUDIO_REPORT_FOR(system_.Stop(channel), name);
    entry->channels.clear();
}

void Audio::PauseLSFX(const std::string& name, bool paused)
{
    SoundEntry* entry = Find(lsfx_, name);
    if (!entry)
        return;
    for (AudioChannel channel : Playing(*entry))
        AUDIO_REPORT_FOR(system_.SetPaused(channel, paused), name);
}

void Audio::PauseAll()
{
    // The group test keeps paused_ false before Init, when there is nothing to pause.
    if (paused_ || !lsfx_.group)
        return;
    SetGroupsPaused(true);
    paused_ = true;
}

void Audio::ResumeAll()
{
    if (!paused_)
        return;
    SetGroupsPaused(false);
    paused_ = false;
}

void Audio::SetBGMVolume(float volume, const std::string& name) { SetVolume(bgm_, volume, name); }
void Audio::SetSFXVolume(float volume, const std::string& name) { SetVolume(sfx_, volume, name); }
void Audio::SetLSFXVolume(float volume, const std::string& name) { SetVolume(lsfx_, volume, name); }
float Audio::GetBGMVolume(const std::string& name) { return GetVolume(bgm_, name); }
float Audio::GetSFXVolume(const std::string& name) { return GetVolume(sfx_, name); }
float Audio::GetLSFXVolume(const std::string& name) { return GetVolume(lsfx_, name); }

void Audio::PlayFileOnce(const std::string& path, float volume)
{
    // Effects are stopped before the previous one-shot sound is released, since it may still be
    // playing.
    StopAllSFX();
    UnloadOneShots();
    AudioSound* sound = CreateSound(path, false);
    if (sound)
        oneShots_.push_back(sound);
    // The volume goes to the whole effects group, not to this sound alone, so it also applies to
    // later effects until SetSFXVolume changes it. It is set even when the file failed to load.
    if (sfx_.group)
        AUDIO_REPORT(system_.SetVolume(sfx_.group, volume));
    if (!sound || !sfx_.group)
        return;
    AudioChannel channel;
    AUDIO_REPORT_FOR(system_.PlaySound(sound, sfx_.group, &channel), path);
    if (!tracked_.empty())
        tracked_.front() = channel;
}

void Audio::UnloadSFX()
{
    // This silences the looping effects too, although they stay loaded.
    StopAllSFX();
    Unload(sfx_);
}

void Audio::UnloadLSFX() { Unload(lsfx_); }

void Audio::UnloadOneShots()
{
    // No null check is needed, as PlayFileOnce stores only sounds that were created.
    for (AudioSound* sound : oneShots_)
        AUDIO_REPORT(system_.ReleaseSound(sound));
    oneShots_.clear();
}

void Audio::UnloadAll()
{
    // Lifts the pause first, so that the groups and paused_ don't stay paused for sounds loaded
    // later.
    ResumeAll();
    Unload(bgm_);
    StopAllSFX();
    Unload(sfx_);
    Unload(lsfx_);
    UnloadOneShots();
    tracked_.clear();
}

void Audio::Update(bool windowHasFocus)
{
    // Acting only on a change of focus keeps the pause and resume from being repeated every frame.
    if (!windowHasFocus && !focusPaused_) {
        focusPaused_ = true;
        PauseAll();
    } else if (windowHasFocus && focusPaused_) {
        focusPaused_ = false;
        ResumeAll();
    }
    AUDIO_REPORT(system_.Update());
    for (AudioChannel channel : tracked_) {
        if (channel.IsEmpty())
            continue;
        bool playing = false;
        const AudioResult result = system_.IsPlaying(channel, &playing);
        // The slot keeps its handle after the sound has ended, so an invalid handle is expected
        // here and not reported.
        if (result != AudioResult::InvalidHandle)
            AUDIO_REPORT(result);
    }
}

void Audio::Load(SoundGroup& group, const std::vector<SoundStruct>& list)
{
    for (const SoundStruct& sound : list) {
        // A file already in the table keeps its first volume. One that failed to load also stays
        // there with a null sound, so it isn't tried again until the group is unloaded.
        if (group.entries.count(sound.filename))
            continue;
        SoundEntry entry;
        entry.volume = sound.volume;
        entry.sound = CreateSound(sound.filename, group.looping);
        group.entries.emplace(sound.filename, entry);
    }
}

AudioSound* Audio::CreateSound(const std::string& name, bool looping)
{
    const std::string path = ResolveGamePath(name);
    // The check runs on the resolved path, not on the name as given, so relative parts of the name
    // are already worked out.
    if (!IsInsideGameFolder(path)) {
        Model::Instance()->GetLogger().Log(true, 1, "Sound file outside the game folder refused: ", name);
        return nullptr;
    }
    AudioSound* sound = nullptr;
    AUDIO_REPORT_FOR(system_.CreateSound(path, looping, &sound), name);
    return sound;
}

void Audio::Play(SoundGroup& group, const std::string& name)
{
    SoundEntry* entry = Find(group, name);
    if (!entry || !entry->sound || !group.group)
        return;
    // Called only to drop ended channels; otherwise the list would grow with each play. Channels
    // still playing are kept, so one sound can overlap itself.
    Playing(*entry);
    AudioChannel channel;
    if (AUDIO_REPORT_FOR(system_.PlaySound(entry->sound, group.group, &channel), name) != AudioResult::Ok)
        return;
    // The volume belongs to the channel, so it has to be set anew after each start.
    AUDIO_REPORT_FOR(system_.SetVolume(channel, entry->volume), name);
    entry->channels.push_back(channel);
}

void Audio::SetVolume(SoundGroup& group, float volume, const std::string& name)
{
    if (name.empty()) {
        if (group.group)
            AUDIO_REPORT(system_.SetVolume(group.group, volume));
        return;
    }
    SoundEntry* entry = Find(group, name);
    if (!entry)
        return;
    // Reaches only the channels playing now. The entry's own volume is unchanged, so the next Play
    // starts at the loaded volume again.
    for (AudioChannel channel : Playing(*entry))
        AUDIO_REPORT_FOR(system_.SetVolume(channel, volume), name);
}

float Audio::GetVolume(SoundGroup& group, const std::string& name)
{
    float volume = 0.0f;
    if (name.empty()) {
        if (group.group)
            AUDIO_REPORT(system_.GetVolume(group.group, &volume));
        return volume;
    }
    SoundEntry* entry = Find(group, name);
    // A sound that isn't playing reports 0, whatever its loaded volume. The test also guarantees
    // that back() below has an element, the most recently started channel.
    if (!entry || Playing(*entry).empty())
        return 0.0f;
    AUDIO_REPORT_FOR(system_.GetVolume(entry->channels.back(), &volume), name);
    return volume;
}

void Audio::StopGroup(SoundGroup& group)
{
    if (group.group)
        AUDIO_REPORT(system_.Stop(group.group));
}

void Audio::SetGroupsPaused(bool paused)
{
    for (SoundGroup* group : {&bgm_, &sfx_, &lsfx_})
        if (group->group)
            AUDIO_REPORT(system_.SetPaused(group->group, paused));
}

void Audio::Unload(SoundGroup& group)
{
    for (auto& named : group.entries)
        if (named.second.sound)
            AUDIO_REPORT_FOR(system_.ReleaseSound(named.second.sound), named.first);
    group.entries.clear();
}

std::vector<AudioChannel>& Audio::Playing(SoundEntry& entry)
{
    std::vector<AudioChannel>& channels = entry.channels;
    for (auto it = channels.begin(); it != channels.end();) {
        bool playing = false;
        // The result is ignored on purpose: playing starts as false, so a query that fails without
        // setting it counts as ended and the handle is dropped.
        system_.IsPlaying(*it, &playing);
        it = playing ? it + 1 : channels.erase(it);
    }
    return channels;
}

Audio::SoundEntry* Audio::Find(SoundGroup& group, const std::string& name)
{
    auto found = group.entries.find(name);
    // The pointer leads into the group's table and is good only until Unload clears it.
    return found == group.entries.end() ? nullptr : &found->second;
}
