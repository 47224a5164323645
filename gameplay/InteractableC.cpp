/*
 * Carries out what happens when an object is used or touched. An interaction runs events and
 * sound, does the first-use part if it is still due, then fills the target's text box with the
 * first content that is set: one-time messages, messages, a notes file or a picture. Apart from
 * that, indication events are switched on and off, a character turns to the player, and a creator
 * object may be spawned by a collision or by destruction. Flags kept between calls record what has
 * already happened.
 */
#include "gameplay/InteractableC.h"

#include "ai/NPC.h"
#include "audio/SoundC.h"
#include "gameplay/CreatorC.h"
#include "gameplay/NotesC.h"
#include "gameplay/PickupableC.h"
#include "gameplay/PlayerC.h"
#include "render/AnimatorC.h"
#include "render/Graphics.h"
#include "render/MeshC.h"
#include "render/ParticleSystemC.h"
#include "render/TextC.h"
#include "render/Texture.h"
#include "world/Entity.h"
#include "world/EntityList.h"
#include "world/TransformC.h"

namespace {

const char* const kPreloadedTextures[] = {"Sprites/Alpha/p_09.png", "Sprites/Alpha/p_10.png"};
constexpr float kFacingRightOffset = -0.001f;
constexpr int kFirstUseAnimation = 1;

void RequestTexture(const std::string& name) {
    if (Graphics* graphics = Graphics::Current()) {
        graphics->GetTextureByName(name);
    }
}

// A chat value of exactly (0, 0) leaves the box's own value.
void CopyIfSet(const Vector2D& value, Vector2D& into) {
    // One non-zero axis is enough: (0, 2) replaces the whole vector, including its x of 0.
    if (value.x != 0.0f || value.y != 0.0f) {
        into = value;
    }
}

} // namespace

InteractableC::InteractableC() {
    AddField("Message_C", &Message_C, "");
    AddField("Can_Trigger", &Can_Trigger, "Will trigger when collided with the player");
    AddField("Has_Animation", &Has_Animation, "");
    AddField("Has_Sound", &Has_Sound, "");
    AddField("Destroyable", &Destroyable, "");
    AddField("Perma_Particles", &Perma_Particles, "");
    AddField("Is_NPC", &Is_NPC, "");
    AddField("Delay_Interact", &Delay_Interact, "");
    AddField("Follow_Player", &Follow_Player, "Will flip the mesh according to where the player is");
    AddField("TargetID", &TargetID, "");
    AddField("ActivationID", &ActivationID, "");
    AddField("One_Time_Messages", &One_Time_Messages, "");
    AddField("Messages", &Messages, "");
    AddField("Notes_File", &Notes_File, "");
    AddField("Notes_Texture_File", &Notes_Texture_File, "");
    AddField("Notes_Size", &Notes_Size, "");
    AddField("Chat_Offset", &Chat_Offset, "");
    AddField("Chat_Text_Offset", &Chat_Text_Offset, "");
    AddField("Chat_Wrap_Position", &Chat_Wrap_Position, "");
    AddField("Companion_offset", &Companion_offset, "");
    AddField("Interact_Trigger", &Interact_Trigger, "Events that will trigger after pressing INTERACT");
    AddField("Touch_Trigger", &Touch_Trigger, "Events that will trigger after touching the object");
    AddField("Indicate_Trigger", &Indicate_Trigger, "Events to show the object is interactable");
    AddField("Stop_Indicate", &Stop_Indicate, "To disable the events and reset the object");
    AddField("Interact_Sound_ID", &Interact_Sound_ID, "");
    AddField("Interact_Sound_IDs", &Interact_Sound_IDs, "");
    // OnDestroy sets this flag and Initialize tests it, so an object whose saved value comes back
    // as true is removed again.
    AddSavedValue(&destroyed_);
    AddFunction("Toggle_NPC", &InteractableC::Toggle_NPC);
    AddLink(&transform_, true);
    AddLink(&mesh_, true);
    AddLink(&sound_, false);
    AddLink(&particles_, false);
    AddLink(&animator_, false);
    AddLink(&text_, false);
    AddLink(&creator_, false);
}

InteractableC::~InteractableC() = default;

void InteractableC::Initialize() {
    if (!Notes_Texture_File.empty()) {
        RequestTexture(Notes_Texture_File);
    }
    // This goes to the owner directly and not through DestroyOwner, so removing an already
    // destroyed object spawns no creator object.
    if (destroyed_ && GetOwner() != nullptr) {
        GetOwner()->Destroy();
    }
    for (const char* texture : kPreloadedTextures) {
        RequestTexture(texture);
    }
}

void InteractableC::Interact(bool touched) {
    if (silenced_) {
        return;
    }
    RunEvents(Interact_Trigger);
    if (Has_Sound && sound_ != nullptr) {
        sound_->PlaySFX(Interact_Sound_ID);
    }
    // An object with Can_Trigger set does not get the first-use part even when the action is used
    // on it, and triggered_ limits the others to one time.
    if (!touched && !Can_Trigger && !triggered_) {
        FirstInteraction();
    }
    Entity* target = nullptr;
    NotesC* box = PrepareTextBox(target);
    // The chat offsets have been copied even if the box is already open, but an open box is passed
    // on as null, so its content is not replaced while it is being shown.
    ShowContent(box != nullptr && !box->IsOpen() ? box : nullptr, target);
}

void InteractableC::FirstInteraction() {
    if (!Perma_Particles && particles_ != nullptr) {
        particles_->Turn_Off();
    }
    // Set before the character is told, so an Interact that comes back in from there does not
    // repeat this part.
    triggered_ = true;
    if (NPC* character = GetOwner() != nullptr ? GetOwner()->GetComponent<NPC>() : nullptr) {
        character->Interact();
    }
    if (Has_Animation && animator_ != nullptr) {
        animator_->Change_State(kFirstUseAnimation, false);
    }
}

// target is set even when that entity has no NotesC, but a non-null box means a non-null target.
// ShowContent relies on this when it tests box alone and then dereferences target.
NotesC* InteractableC::PrepareTextBox(Entity*& target) {
    target = nullptr;
    if (TargetID.empty() || GetEntityList() == nullptr) {
        return nullptr;
    }
    target = GetEntityList()->FindEntityInScene(TargetID);
    NotesC* box = target != nullptr ? target->GetComponent<NotesC>() : nullptr;
    if (box != nullptr) {
        CopyIfSet(Chat_Offset, box->Offset);
        CopyIfSet(Chat_Text_Offset, box->TextOffset);
        CopyIfSet(Chat_Wrap_Position, box->WrapPosition);
    }
    return box;
}

// box is the target's closed text box, or null when there is none to fill.
void InteractableC::ShowContent(NotesC* box, Entity* target) {
    // One-time messages come first and are cleared at the end of this branch, so the next
    // interaction goes on to the lasting content below.
    if (!One_Time_Messages.empty()) {
        if (!TargetID.empty()) {
            if (text_ != nullptr) {
                text_->Hide();
            }
            if (box != nullptr) {
                box->SetLines(One_Time_Messages);
                OpenBox(*box, *target);
            }
        }
        One_Time_Messages.clear();
        return;
    }
    if (!Messages.empty()) {
        // Destroyable counts only in this branch, so it needs a non-empty Messages. Members are
        // still read after the call, which relies on Destroy not freeing the owner at once.
        if (Destroyable) {
            DestroyOwner();
        }
        if (box != nullptr) {
            // When Notes_File is also set, the file supplies the text and Messages serves only to
            // select this branch.
            if (Notes_File.empty()) {
                box->SetLines(Messages);
            } else {
                box->LoadFile(Notes_File);
            }
            OpenBox(*box, *target);
        }
        return;
    }
    if (box == nullptr) {
        return;
    }
    if (!Notes_File.empty()) {
        box->LoadFile(Notes_File);
        OpenBox(*box, *target);
    } else if (!Notes_Texture_File.empty()) {
        box->SetPictureOnly();
        OpenBox(*box, *target);
    }
}

// The caller sets the content first; the picture and the talk mode follow, and opening comes last,
// so the box opens with everything in place.
void InteractableC::OpenBox(NotesC& box, Entity& target) {
    ApplyNoteTexture(target);
    if (Is_NPC) {
        box.SetTalkMode();
    }
    box.Open(ComponentMessage{NotesC::kOpenRequest, 1, this}, false);
}

void InteractableC::ApplyNoteTexture(Entity& target) {
    NotesC* box = target.GetComponent<NotesC>();
    if (box == nullptr || Notes_Texture_File.empty()) {
        return;
    }
    box->SetTexture(Notes_Texture_File);
    MeshC* mesh = target.GetComponent<MeshC>();
    Graphics* graphics = Graphics::Current();
    if (mesh == nullptr || graphics == nullptr) {
        return;
    }
    Mesh& picture = mesh->GetMesh();
    // Both axes are multiplied by the same factor, which keeps the picture's proportions: with
    // Notes_Size 0.5, a texture size of (4, 2) gives (2, 1) times TileWidth.
    picture.SetScale(graphics->GetTexture(&picture)->GetSize() * (Notes_Size * Mesh::TileWidth));
}

void InteractableC::DestroyOwner() {
    // The flag is shared with OnCollision: if a pickupable has already hit the object, its
    // destruction does not spawn a second time.
    if (!creatorFired_) {
        SpawnCreatorObject();
    }
    creatorFired_ = true;
    if (GetOwner() != nullptr) {
        GetOwner()->Destroy();
    }
}

void InteractableC::SpawnCreatorObject() {
    if (creator_ != nullptr) {
        // Index 0 is the template of the first name in the creator's Objects, so further names
        // there are not used from here.
        creator_->CreateObject(0);
    }
}

void InteractableC::StartIndicate() {
    // A request made while blocked is dropped and not remembered, so it has to be made again after
    // unblocking.
    if (!indicationBlocked_) {
        indication_.Start(*this, Indicate_Trigger);
    }
}

void InteractableC::StopIndicate() { indication_.Stop(*this, Stop_Indicate); }

void InteractableC::BlockIndicate() {
    // Stopping runs the Stop_Indicate events if the indication is on; setting the flag alone would
    // leave it showing.
    StopIndicate();
    indicationBlocked_ = true;
}

void InteractableC::Update(float) {
    // Both flags are needed, so Toggle_NPC(false) also ends the turning.
    if (Follow_Player && Is_NPC) {
        FacePlayer();
    }
}

void InteractableC::FacePlayer() {
    const Entity* player = GetEntityList() != nullptr ? GetEntityList()->GetPlayer() : nullptr;
    if (player == nullptr || transform_ == nullptr || mesh_ == nullptr) {
        return;
    }
    const float dx = player->GetTransform().position.x - transform_->position.x;
    const bool facingLeft = mesh_->IsFacingLeft();
    // With the player at x 3 and the object at x 5, dx is -2, so a mesh facing right is flipped to
    // the left. At a dx of exactly 0 the current side is kept.
    if ((dx < 0.0f && !facingLeft) || (dx > 0.0f && facingLeft)) {
        mesh_->Flip_Mesh();
        Vector2D offset = mesh_->GetOffset();
        // The side is read again after the flip, because facingLeft still holds the old one.
        // Facing right gives an x of -0.001, facing left 0, and y is kept.
        offset.x = mesh_->IsFacingLeft() ? 0.0f : kFacingRightOffset;
        mesh_->SetOffset(offset);
    }
}

void InteractableC::OnCollision(Entity* other) {
    // The entity calls it only while the component is enabled.
    if (creatorFired_ || other == nullptr) {
        return;
    }
    // The flag is set even when no creator is linked, so only the first pickupable to hit the
    // object has an effect.
    if (other->GetComponent<PickupableC>() != nullptr) {
        SpawnCreatorObject();
        creatorFired_ = true;
    }
}

void InteractableC::OnCollisionExit(Entity* other) {
    PlayerC* player = other != nullptr ? other->GetComponent<PlayerC>() : nullptr;
    // Unlike OnCollision, this tests for a disabled component itself; in that case the player's
    // touched state and the indication are left as they are.
    if (IsDisabled() || player == nullptr) {
        return;
    }
    player->ClearTouched();
    StopIndicate();
}
