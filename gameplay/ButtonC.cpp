/*
 * Shows a button's state on its sprite and reports the mouse to the menu manager. States are
 * applied in two steps: SetState marks one as pending and Refresh puts it on the sprite, running
 * the events for a click. Update does not change the state itself; it sends a hover or click
 * message, and the manager answers by calling SetState and Refresh, which keeps a single selection
 * for the menu.
 */
#include "gameplay/ButtonC.h"

#include "audio/SoundC.h"
#include "core/Model.h"
#include "gameplay/ButtonManagerC.h"
#include "physics/RigidBodyC.h"
#include "render/MeshC.h"
#include "world/Entity.h"
#include "world/EntityList.h"

namespace {

constexpr int kLeftMouse = 0x01;
constexpr float kIdleShade = 0.6f;

} // namespace

ButtonC::ButtonC() {
    AddField("Hovered_Texture", &Hovered_Texture, "");
    AddField("Clicked_Texture", &Clicked_Texture, "");
    AddField("Event_System", &Event_System, "");
    AddField("Hover_Width", &Hover_Width, "");
    AddLink(&mesh_, true);
}

ButtonC::~ButtonC() = default;

void ButtonC::Initialize() {
    if (mesh_ == nullptr) {
        return;
    }
    // The picture the sprite starts with becomes the idle one, to be restored after a hover or
    // click.
    idleTexture_ = mesh_->GetMesh().textureName;
    const EntityList* list = GetEntityList();
    const auto& managers = list != nullptr ? list->GetComponents(ComponentTypes::ButtonManager)
                                           : std::vector<Component*>{};
    // The manager is kept as its entity's handle, so Manager() gives null once that entity is
    // gone.
    manager_ = managers.empty() ? EntityHandle() : managers.front()->GetOwner()->Handle();
    Refresh();
    SetTint(kIdleShade);
    // If the manager's Initialize ran first, this button may already be selected; the idle tint
    // just applied would hide that.
    if (state_ == Hovered) {
        if (!Hovered_Texture.empty()) {
            mesh_->Set_Texture(Hovered_Texture);
        }
        SetTint(1.0f);
    }
}

void ButtonC::SetState(State state) {
    state_ = state;
    dirty_ = true;
}

void ButtonC::SetIdleTexture(const std::string& texture) {
    idleTexture_ = texture;
    if (mesh_ != nullptr) {
        mesh_->Set_Texture(texture);
    }
}

void ButtonC::SetTint(float value) {
    Vector4& tint = mesh_->GetMesh().tint;
    const Vector4 wanted(value, value, value, 1.0f);
    if (tint != wanted) {
        tint = wanted;
    }
}

void ButtonC::Refresh() {
    if (!dirty_ || mesh_ == nullptr) {
        return;
    }
    Vector4& tint = mesh_->GetMesh().tint;
    // A fully transparent sprite is just made visible here. dirty_ stays set, so the state itself
    // waits for the next Refresh.
    if (tint.w == 0.0f) {
        tint.w = 1.0f;
        return;
    }
    // While the menu's input is off the state stays pending instead of being lost.
    if (const ButtonManagerC* manager = Manager(); manager != nullptr && manager->IsInputOff()) {
        return;
    }
    switch (state_) {
    case Idle:
        if (idleTexture_.empty()) {
            // Once per button: a button without a picture returns to idle at every move.
            if (!idleMissingLogged_) {
                Model::Instance()->GetLogger().Log(true, 1, "IDLE MESH IS NOT SET!");
                idleMissingLogged_ = true;
            }
        } else {
            mesh_->Set_Texture(idleTexture_);
        }
        SetTint(kIdleShade);
        break;
    case Clicked:
        if (!Clicked_Texture.empty()) {
            mesh_->Set_Texture(Clicked_Texture);
        }
        // The dirty_ test above makes this run once per SetState: a second Refresh without a new
        // state does not repeat the events.
        RunEvents(Event_System);
        SetTint(1.0f);
        break;
    case Hovered:
        if (!Hovered_Texture.empty()) {
            mesh_->Set_Texture(Hovered_Texture);
        }
        SetTint(1.0f);
        break;
    default:
        SetTint(0.0f);
        break;
    }
    dirty_ = false;
}

ButtonManagerC* ButtonC::Manager() const {
    Entity* owner = manager_.Get();
    return owner != nullptr ? owner->GetComponent<ButtonManagerC>() : nullptr;
}

void ButtonC::SendToManager(ButtonManagerC& manager, int code) {
    manager.OnMessage(ComponentMessage{code, 1, this});
}

void ButtonC::Update(float /*dt*/) {
    ButtonManagerC* manager = Manager();
    // The manager sets mouseLock_ when keys or pad changed the selection, so the mouse cannot take
    // it back in the same step; it clears the lock in its next update without a change.
    if (manager == nullptr || manager->IsInputOff() || mouseLock_ || GetOwner() == nullptr) {
        return;
    }
    const RigidBodyC* body = GetOwner()->GetComponent<RigidBodyC>();
    Input& input = Model::Instance()->GetInput();
    if (body == nullptr || !body->GetBoundingBox().ContainsPoint(input.GetCursorWorldPosition())) {
        return;
    }
    // A click counts on release, and is tested before the cursor's movement so that a cursor at
    // rest can still click.
    if (input.IsKeyReleased(kLeftMouse)) {
        input.SetLastInputWasGamePad(false);
        manager->PlaySound(ButtonManagerC::kClickSound);
        SendToManager(*manager, ButtonManagerC::kClickMessage);
        return;
    }
    // A cursor at rest leaves the selection to the keys.
    if (!input.CursorMoved()) {
        return;
    }
    // Sounds once per visit: the manager arms it again when another button takes the selection, so
    // moving about inside one button stays quiet.
    if (hoverSoundArmed_) {
        manager->PlaySound(ButtonManagerC::kHoverSound);
        hoverSoundArmed_ = false;
    }
    SendToManager(*manager, ButtonManagerC::kHoverMessage);
}
