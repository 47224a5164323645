#pragma once

#include <string>
#include <vector>

#include "core/Vector2D.h"
#include "events/Event.h"
#include "gameplay/Indication.h"
#include "world/Component.h"

class AnimatorC;
class CreatorC;
class MeshC;
class NotesC;
class ParticleSystemC;
class SoundC;
class TextC;
class TransformC;

// An object the player uses by the Interact action or by touching it: it runs its event lists,
// plays its sound, switches its particles off, starts its animation, talks as a character and
// fills a text box (the NotesC of the entity named by TargetID) with its messages, a text file or
// a picture. While the player stands at it, indication lists show that it can be used.
class InteractableC final : public Component {
public:
    static constexpr ComponentType kType = ComponentTypes::Interact;

    InteractableC();
    ~InteractableC() override;

    void Initialize() override;
    void Update(float dt) override;
    void OnCollision(Entity* other) override;
    void OnCollisionExit(Entity* other) override;
    void OnDestroy() override { destroyed_ = true; }

    // touched: the interaction comes from touching the object (Can_Trigger), not from the action.
    void Interact(bool touched);
    void RunTouchTrigger() { RunEvents(Touch_Trigger); }
    bool CanTrigger() const { return Can_Trigger; }
    bool HasSound() const { return Has_Sound; }
    void StartIndicate();
    void StopIndicate();
    void BlockIndicate();
    void UnblockIndicate() { indicationBlocked_ = false; }
    // From now on Interact does nothing.
    void Silence() { silenced_ = true; }

    bool IsIndicating() const { return indication_.IsOn(); }
    bool IsDestroyed() const { return destroyed_; }

    std::string Message_C;
    bool Can_Trigger = false;
    bool Has_Animation = false;
    bool Has_Sound = true;
    bool Destroyable = false;
    bool Perma_Particles = false;
    bool Is_NPC = false;
    bool Delay_Interact = true;
    bool Follow_Player = false;
    std::string TargetID = "Text_Window_S";
    std::string ActivationID;
    std::vector<std::string> One_Time_Messages;
    std::vector<std::string> Messages;
    std::string Notes_File;
    std::string Notes_Texture_File;
    float Notes_Size = 0.5f;
    Vector2D Chat_Offset;
    Vector2D Chat_Text_Offset;
    Vector2D Chat_Wrap_Position;
    Vector2D Companion_offset;
    EventList Interact_Trigger;
    EventList Touch_Trigger;
    EventList Indicate_Trigger;
    EventList Stop_Indicate;
    int Interact_Sound_ID = 0;
    std::vector<int> Interact_Sound_IDs;

private:
    void Toggle_NPC(bool npc) { Is_NPC = npc; }
    void FirstInteraction();
    // The target's text box, after the chat offsets that are set were copied into it; null when
    // there is none.
    NotesC* PrepareTextBox(Entity*& target);
    void ShowContent(NotesC* box, Entity* target);
    void DestroyOwner();
    // The picture as the box's background, its mesh sized from the picture.
    void ApplyNoteTexture(Entity& target);
    void OpenBox(NotesC& box, Entity& target);
    void SpawnCreatorObject();
    void FacePlayer();

    TransformC* transform_ = nullptr;
    MeshC* mesh_ = nullptr;
    SoundC* sound_ = nullptr;
    ParticleSystemC* particles_ = nullptr;
    AnimatorC* animator_ = nullptr;
    TextC* text_ = nullptr;
    CreatorC* creator_ = nullptr;
    bool triggered_ = false;
    bool creatorFired_ = false;
    Indication indication_;
    bool destroyed_ = false;
    bool indicationBlocked_ = false;
    bool silenced_ = false;
};
