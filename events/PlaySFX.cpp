/*
 * Picks a sound number when the event starts and hands it to the sound component of the owner or
 * of the entity that Target_ID names, finishing in that same call.
 */
#include "events/PlaySFX.h"

#include "audio/SoundC.h"
#include "core/Random.h"
#include "events/EventTargets.h"

PlaySFX::PlaySFX() {
    AddField("Sound_ID", &Sound_ID, "");
    AddField("Target_ID", &Target_ID, "");
    AddField("Random", &Random, "");
    AddField("Random_SoundList", &Random_SoundList, "");
}

void PlaySFX::Start() {
    SetDone();
    SoundC* sound = RequireComponent<SoundC>(*this, OwnerOrTarget(*this, Target_ID));
    if (sound == nullptr) {
        return;
    }
    if (!Random) {
        sound->PlaySFX(Sound_ID);
    } else if (Random_SoundList.empty()) {
        LogMissing(*this, "Random_SoundList entry");
    } else {
        // The empty list has to be ruled out first, since last would be -1 for it.
        const int last = static_cast<int>(Random_SoundList.size()) - 1;
        sound->PlaySFX(Random_SoundList[static_cast<std::size_t>(RandomInt(0, last))]);
    }
}
