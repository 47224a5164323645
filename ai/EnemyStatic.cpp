/*
 * Runs an enemy that stands still: each frame it scales its mesh and light, and on contact it
 * kills the player or is stunned by the object that touched it. Initialize arms three timers;
 * Update ticks them, and their callbacks end the stun, toggle the flash overlay and reverse the
 * breathing. The stunned_ flag ties these together: Stun sets it, EndStun clears it, and while it
 * is set collisions are ignored and Breathe is skipped. Start_Flash has an effect only during a
 * stun.
 */
#include "ai/EnemyStatic.h"

#include "audio/SoundC.h"
#include "gameplay/CarryableC.h"
#include "gameplay/PickupableC.h"
#include "gameplay/PlayerC.h"
#include "render/AnimatorC.h"
#include "render/LightC.h"
#include "render/MeshC.h"
#include "world/Entity.h"
#include "world/EntityList.h"

namespace {

constexpr int kStunLoop = 1;
constexpr float kFlashAlpha = 0.5f;

} // namespace

EnemyStatic::EnemyStatic() {
    AddField("Disable_Time", &Disable_Time, "");
    AddField("Min_Flash_Interval", &Min_Flash_Interval, "Starting speed of the stun flashing");
    AddField("Max_Flash_Interval", &Max_Flash_Interval, "Ending speed of the stun flashing");
    AddField("Breath_Rate", &Breath_Rate, "");
    AddField("Breath_Interval", &Breath_Interval, "");
    AddField("State1_AnimID", &State1_AnimID, "");
    AddField("State2_AnimID", &State2_AnimID, "");
    AddField("State1_SoundID", &State1_SoundID, "");
    AddField("State2_SoundID", &State2_SoundID, "");
    AddField("Event_List", &Event_List, "");
    AddField("Disable_Duration", &Disable_Duration, "");
    AddFunction("Start_Flash", &EnemyStatic::Start_Flash);
    // The methods below test these links for null before calling through them, so an enemy lacking
    // one of the components goes without that part.
    AddLink(&animator_, true);
    AddLink(&sound_, true);
    AddLink(&mesh_, true);
    AddLink(&light_, true);
}

EnemyStatic::~EnemyStatic() = default;

void EnemyStatic::Initialize() {
    stunTimer_.Set(Disable_Time, [this] { EndStun(); });
    flashTimer_.Set(Min_Flash_Interval, [this] { FlashStep(); });
    // Inverting the rate turns swelling into shrinking: 1.002 becomes about 0.998 for the next
    // interval, then 1.002 again.
    breathTimer_.Set(Breath_Interval, [this] { Breath_Rate = 1.0f / Breath_Rate; });
    ChangeAnimation(State1_AnimID);
    breathTimer_.StartLoop();
}

void EnemyStatic::Update(float dt) {
    // While disabled no timer ticks, so a stun or breath under way halts here and goes on from the
    // same point afterwards.
    if (flash_.IsDisabled()) {
        if (flash_.Step(dt, Disable_Duration, mesh_) && sound_ != nullptr) {
            sound_->StopLSFX(kStunLoop);
        }
        return;
    }
    stunTimer_.Tick(dt);
    flashTimer_.Tick(dt);
    breathTimer_.Tick(dt);
    if (!stunned_) {
        Breathe();
    }
}

void EnemyStatic::Breathe() {
    if (mesh_ != nullptr) {
        mesh_->GetMesh().SetScale(mesh_->GetMesh().GetScale() * Breath_Rate);
    }
    if (light_ != nullptr) {
        light_->SetSize(light_->GetLight().Size * Breath_Rate);
    }
}

void EnemyStatic::OnCollision(Entity* other) {
    // Ignoring contacts during a stun also means a second object can't restart or lengthen it.
    if (other == nullptr || stunned_) {
        return;
    }
    PlayerC* player = other->GetComponent<PlayerC>();
    if (player != nullptr && !player->IsHidden() && !player->IsDead()) {
        player->Kill(GetOwner());
        Strike();
    }
    if (other->GetComponent<PickupableC>() != nullptr || other->GetComponent<CarryableC>() != nullptr) {
        Stun(*other);
    }
}

void EnemyStatic::Strike() {
    ChangeAnimation(State2_AnimID);
    if (sound_ != nullptr) {
        sound_->StopLSFX(State1_SoundID);
        sound_->PlaySFX(State2_SoundID);
    }
    RunEvents(Event_List);
}

void EnemyStatic::Stun(Entity& object) {
    if (sound_ != nullptr) {
        sound_->PlayLSFX(kStunLoop, false);
    }
    const Entity* playerEntity = GetEntityList() != nullptr ? GetEntityList()->GetPlayer() : nullptr;
    // The drop comes before Destroy because the object may be the one the player is carrying.
    if (PlayerC* player = playerEntity != nullptr ? playerEntity->GetComponent<PlayerC>() : nullptr) {
        player->Drop_Item();
    }
    // Set before Strike, since an event in Event_List may call Start_Flash, which returns at once
    // when stunned_ is false.
    stunned_ = true;
    stunTimer_.Stop();
    stunTimer_.Start();
    object.Destroy();
    Strike();
    breathTimer_.Pause();
}

void EnemyStatic::Start_Flash() {
    if (!stunned_) {
        return;
    }
    // Flashing starts at Min_Flash_Interval, by default the longer of the two. With the defaults
    // flashStep_ is (0.1 - 0.3) / 2 = -0.1, so the intervals run 0.3, 0.27, 0.243 and so on. The
    // timer is reset as well, since an earlier stun leaves a changed interval in it.
    flashPeriod_ = Min_Flash_Interval;
    // A stun of no length would make the change undefined: the period then stays.
    flashStep_ = Disable_Time > 0.0f ? (Max_Flash_Interval - Min_Flash_Interval) / Disable_Time : 0.0f;
    flashTimer_.SetLoopInterval(Min_Flash_Interval);
    flashTimer_.StartLoop();
    SetOverlay(Vector4(1.0f, 1.0f, 1.0f, kFlashAlpha));
    ChangeAnimation(State1_AnimID);
}

void EnemyStatic::FlashStep() {
    if (mesh_ != nullptr) {
        Vector4 overlay = mesh_->GetMesh().colorOverlay;
        // The exact comparison works because this class writes only 0 or kFlashAlpha as the alpha.
        overlay.w = overlay.w == 0.0f ? kFlashAlpha : 0.0f;
        SetOverlay(overlay);
    }
    flashTimer_.SetLoopInterval(flashPeriod_);
    flashPeriod_ += flashTimer_.GetLoopInterval() * flashStep_;
}

void EnemyStatic::EndStun() {
    if (sound_ != nullptr) {
        sound_->StopLSFX(kStunLoop);
    }
    stunned_ = false;
    ChangeAnimation(State1_AnimID);
    if (sound_ != nullptr) {
        sound_->PlayLSFX(State1_SoundID, false);
    }
    flashTimer_.StopLoop();
    // The loop may stop on either half of a flash, so the overlay is cleared explicitly.
    SetOverlay(Vector4(1.0f, 1.0f, 1.0f, 0.0f));
    breathTimer_.Resume();
}

void EnemyStatic::ChangeAnimation(int state) {
    if (animator_ != nullptr) {
        animator_->Change_State(state, false);
    }
}

void EnemyStatic::SetOverlay(const Vector4& overlay) {
    if (mesh_ != nullptr) {
        mesh_->Set_ColorOverlay(overlay);
    }
}
