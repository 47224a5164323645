#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/Timer.h"
#include "core/Vector2D.h"
#include "events/Event.h"
#include "physics/Ray.h"
#include "render/Mesh.h"
#include "world/Component.h"
#include "world/EntityHandle.h"

class AnimatorC;
class CarryableC;
class ControllerC;
class CreatorC;
class HidableC;
class InteractableC;
class LightC;
class MeshC;
class RigidBodyC;
class ShadowC;
class SoundC;
class TransformC;

// The player character: turns its controller's actions into walking, turning, crouching, hiding,
// carrying and using what it touches, drives its animator, sounds, body forces and facing, and
// dies. Enemies, events and the other gameplay components ask it whether it is hidden, dead or lit.
class PlayerC final : public Component {
public:
    static constexpr ComponentType kType = ComponentTypes::Player;

    PlayerC();
    ~PlayerC() override;

    void Initialize() override;
    void Update(float dt) override;
    void OnCollision(Entity* other) override;
    void OnCollisionExit(Entity* other) override;

    bool IsHidden() const { return inCover_ || inSpot_; }
    bool IsDead() const { return dead_; }
    bool IsLit() const { return lit_; }
    // The switched-on light the player stands in, or null.
    LightC* GetCurrentLight() const;
    Vector2D GetPosition() const;
    Vector2D GetBodyPosition() const;
    bool IsFlipped() const { return flipped_; }
    bool IsCarrying() const { return carrying_; }
    // The carried crate or picked-up object, or null.
    Entity* GetHeld() const { return held_.Get(); }
    // Half the sprite's size in world units.
    Vector2D GetHalfSize() const;
    ControllerC* GetController() const { return controller_; }
    bool AreControlsEnabled() const { return controlsEnabled_; }
    bool IsWalking() const { return walking_; }
    bool IsCrouched() const { return crouched_; }
    bool IsInSpot() const { return inSpot_; }

    void Crouch();
    void Uncrouch();
    void Flip();
    void DisableControls();
    void EnableControls();
    // killer: the killing entity, or null.
    void Kill(Entity* killer);
    void Drop_Item();
    void SetBodyPosition(const Vector2D& position);
    void ClearTouched() { touched_.clear(); }
    void StopAiming();
    bool IsAiming() const { return aiming_; }
    // Throws left when nothing is held; the HUD shows and recharges them.
    int GetResourceCount() const { return resourceCount_; }
    void SetResourceCount(int count) { resourceCount_ = count; }
    // Where a thrown object starts, from the player's position.
    Vector2D GetLaunchOffset() const { return launchOffset_; }
    void StartWalkSound();
    void StartCrouchWalkSound();
    void StopWalkSound();
    void StopCrouchWalkSound();

    std::string Dot_Texture = "Sprites/aimdot.png";
    float Walk_Speed = 0.08f;
    float Crouch_Speed = 0.04f;
    float Throw_Strength = 0.25f;
    bool God_Mode = false;
    bool Start_Flipped = true;
    bool Is_Armed = false;
    float Crouch_Scale = 0.6f;
    float Crouch_Offset = 0.006f;
    int Resource_Limit = 5;
    EventList Death_Events;
    int Walk_SoundID = 0;
    int Push_SoundID = 1;
    int Crouch_SoundID = 0;
    int Hurt_SoundID = 1;
    int Throw_SoundID = 3;
    int Interact_SoundID = 4;
    int Pickup_SoundID = 5;
    int CrouchWalk_SoundID = 3;
    int Idle_AnimID = 0;
    int Walk_AnimID = 0;
    int Push_AnimID = 0;
    int Pull_AnimID = 0;
    int CrouchIdle_AnimID = 0;
    int CrouchWalk_AnimID = 0;
    int Death_AnimID = 0;
    int HideIdle_AnimID = 0;
    int HideWalk_AnimID = 0;
    int Throw_AnimID = 0;
    int Throw2_AnimID = 0;
    int TorsoIdle_AnimID = 3;
    int TorsoThrow_AnimID = 0;
    EventList Start_Events;
    float Throw_Delay = 0.1f;
    float Throw_DelayRange = 0.1f;
    float Min_Throw_Angle = 1.1f;
    float Max_Throw_Angle = 1.3f;
    Vector2D Throw_Offset{0.0f, 0.06f};
    float Angle_Offset = 0.7f;
    Vector2D Pivot_Offset{-0.0025f, 0.02f};
    float Aim_Dist = 4.5f;
    float Max_Throw_Dist = 0.35f;
    float Min_Throw_Dist = 0.05f;
    std::vector<int> Walk_Footsteps;
    std::vector<int> Crouch_Footsteps;
    float Walk_Footstep_Interval = 0.3f;
    float Crouch_Footstep_Interval = 0.3f;
    int Death_Prefab_ID = 1;
    int Hide_Prefab_ID = 2;
    int Throw_Prefab_ID = 3;
    int ThrowArm_Prefab_ID = 4;
    EventList Pickup_Events;
    EventList Footstep_Events;
    bool Toggle_Breath = false;
    int Low_Breath_Loop = 0;
    int Low_Breath_End = 0;
    int High_Breath_Loop = 0;
    int High_Breath_End = 0;
    float Breath_Range = 0.0f;
    float Raycast_Dist = 0.008f;
    float Pickup_Offset = 0.015f;

private:
    void RegisterFields();
    bool HasBodyAndController() const { return body_ != nullptr && controller_ != nullptr; }

    static constexpr int kAimDots = 16;

    // Callables.
    void Replenish_Resource();
    void Set_Location(Vector2D position) { SetBodyPosition(position); }
    void Play_Walk(float interval);
    void Stop_Walk();
    void Switch_Breath_On() { Toggle_Breath = true; }
    void Player_Death();

    // Movement.
    bool HasWalkInput() const;
    void AddWalkingForce(float dt);
    void HandleInput(float dt);
    void HandleWalking(float dt);
    // Walking animation and sound when walking starts.
    void StartWalking();
    void StopWalking();
    void UpdateRays();
    void DebugDrawRays() const;
    // Unforced animation change.
    void ChangeAnimation(int state);
    // Walking or standing pose after crouching or hiding ends.
    void StandUpAnimation();
    void SetFacing(bool left);
    void PlaySound(int index);
    void StartLoop(int index);
    void StopLoop(int index);
    void UpdateLight();

    // Interaction.
    // False when the rest of the input handling is skipped for this step.
    bool HandleInteractionInput();
    void IndicateTouched();
    bool IsTouched(const Entity& entity) const;
    // held: Interact is held (grab), else it was released (use).
    void Interact(bool held);
    void StopWalkingForInteraction();
    void ApproachCharacter(InteractableC& character);
    // False while a delayed talk waits for the clock: the rest of the step is skipped.
    bool UpdateTalk(float dt);
    void WalkToPickup(Entity& target);
    void UpdateWalkToPickup(float dt);
    // The walk has come no closer to the pickup for a while (a wall or a crate is in the way).
    bool IsPickupWalkStalled(float x);
    // Ends the walk, taken or not: the player stands and gets its controls back.
    void StopWalkToPickup();
    // Dead without god mode: nothing gives the controls back.
    bool IsOutOfPlay() const { return dead_ && !God_Mode; }
    void TakeItem(Entity& entity);
    void ProcessForwardHits(const std::vector<RayHit>& hits);
    // Puts the pickup first among the touched objects and makes it the indicated one.
    void IndicateFirst(Entity& pickup);
    void UpdatePickupAway(bool pickupInRay);

    // Contacts.
    void GatherTouch(Entity& other);
    // Measures the foot rays against a blocking body the player touches.
    void TestFootRays(const RigidBodyC& other);
    void TouchLight(Entity& light);
    void LeaveLight();

    // Crates.
    void GrabTouchedCrate(Entity* first);
    void Grab(Entity& entity);
    void RestartPushSound();
    // The pose after letting go of a crate.
    void LetGoAnimation();
    void TurnWithCrate();
    void StartWalkingWithCrate();
    // The carried crate, or null.
    CarryableC* HeldCrate() const;
    void UpdateRayCrate();

    // Hiding spots.
    void TouchSpot(HidableC& spot);
    // Enters the spot, or leaves it once armed (in cover).
    void Hide(HidableC& spot);
    void EnterSpot(HidableC& spot);
    void LeaveSpot(HidableC& spot);

    // Aiming and throwing.
    void SetUpAimDots();
    // The armed animation set: the movement states one higher, the torso states two and one higher.
    void ArmAnimations();
    bool HasSomethingToThrow() const;
    bool MayAim() const;
    int IdlePose() const;
    void HandleAimInput();
    void HandleThrowInput();
    void HandleGamePadAim();
    void StartThrow();
    // The aim from the right stick or the cursor; aimRight tells the side aimed at.
    Vector2D AimVector(bool& aimRight) const;
    // One aiming step; angleOut (when given) receives the launch angle.
    void Aim(float* angleOut);
    void PlaceAimDots();
    void CreateAimDisplays();
    void PoseAimDisplay(Entity* display, float displayAngle, int drawOrderShift);
    void DestroyAimDisplays();
    // The throw timer's callback.
    void ReleaseThrow();

    // Cheats.
    void ReadCheatKeys();
    void ProcessCheats();
    // Outside cheat mode: god mode off, the starting speeds back, no restart pending.
    void ResetCheats();
    void TeleportToLastDoor();
    void RequestRestart();

    // Death.
    void PlaceDeathObject(Entity& object, const Entity* killer);
    bool FacesKiller(const Entity& killer) const;

    // Footsteps and breathing.
    void PlayRandom(const std::vector<int>& sounds);
    // A loop when the footstep list is empty, else timed footsteps from the list.
    void StartFootsteps(const std::vector<int>& footsteps, int loop, float interval);
    void PlayFootstep();
    bool IsEnemyNear(ComponentType type, float x, float range) const;
    void UpdateBreathing();

    MeshC* mesh_ = nullptr;
    RigidBodyC* body_ = nullptr;
    AnimatorC* animator_ = nullptr;
    TransformC* transform_ = nullptr;
    ControllerC* controller_ = nullptr;
    SoundC* sound_ = nullptr;
    CreatorC* creator_ = nullptr;
    ShadowC* shadow_ = nullptr;

    bool flipped_ = false;
    bool walking_ = false;
    bool crouched_ = false;
    bool inSpot_ = false;
    bool inCover_ = false;
    bool carrying_ = false;
    EntityHandle held_;
    bool grabPending_ = false;
    bool controlsEnabled_ = true;
    bool dead_ = false;
    bool aiming_ = false;
    bool aimCancelled_ = false;
    int resourceCount_ = 0;
    Vector2D throwVelocity_;
    Vector2D launchOffset_;
    std::vector<Mesh> aimDots_;
    EntityHandle torsoDisplay_;
    EntityHandle armDisplay_;
    Vector2D displayBase_;
    bool lit_ = false;
    EntityHandle currentLight_;
    bool interacted_ = false;
    std::vector<EntityHandle> touched_;
    EntityHandle indicatedPickup_;
    bool pickupAway_ = false;
    bool touchingPickup_ = false;
    EntityHandle rayCrate_;
    int rayCrateFrames_ = 0;
    EntityHandle npcTarget_;
    bool approaching_ = false;
    bool delayInteract_ = false;
    std::int64_t approachStamp_ = 0;
    bool walkingToPickup_ = false;
    float pickupTargetX_ = 0.0f;
    float pickupWalkClosest_ = 0.0f;
    int pickupWalkStalledSteps_ = 0;
    EntityHandle hideDisplay_;
    Vector2D bodySize_;
    bool highBreath_ = false;
    bool cheatMode_ = false;
    bool godRequest_ = false;
    bool teleportRequest_ = false;
    bool speedRequest_ = false;
    bool restartRequest_ = false;
    bool speedDoubled_ = false;
    float savedWalkSpeed_ = 0.0f;
    float savedCrouchSpeed_ = 0.0f;

    Ray footRays_[2];
    Ray forwardRay_;
    Timer throwTimer_;
    Timer footstepTimer_;
    Timer walkEventTimer_;
};
