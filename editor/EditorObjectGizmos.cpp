// The gizmos of a selected placed object's mesh: its outline, rotation around the cell centre (Left Shift
// + R switches the mode, the right mouse rotates) and uniform scaling by dragging a corner with the right
// mouse; outside the rotation mode a long right-mouse hold resets the rotation.
#include <imgui.h>

#include <cmath>

#include "core/LevelGrid.h"
#include "core/Model.h"
#include "editor/EditorObject.h"
#include "editor/GizmoMath.h"
#include "platform/VirtualKeyTable.h"
#include "render/AnimatorC.h"
#include "render/Graphics.h"
#include "render/MeshC.h"
#include "world/Component.h"

namespace {

constexpr int kRKey = 'R';
// Frames of right-mouse hold, added up over holds, after which the rotation goes back to 0.
constexpr float kResetFrames = 100.0f;
constexpr float kLineWidth = 2.5f;
const Vector4 kOutlineColour(1.0f, 0.8f, 0.0f, 1.0f);
const Vector4 kHandleColour(0.5f, 0.0f, 1.0f, 1.0f);
const Vector4 kCursorColour(0.0f, 0.0f, 1.0f, 1.0f);

// Corner numbers: 1 top left, 2 top right, 3 bottom left, 4 bottom right; opposite corners add up to 5.
constexpr int kCornerCount = 4;
constexpr int kOppositeSum = 5;
constexpr int kCornerTestOrder[kCornerCount] = {3, 4, 2, 1};
constexpr const char* kCornerMessages[kCornerCount + 1] = {
    "", "Scaling from top left corner", "Scaling from top right corner", "Scaling from bottom left corner",
    "Scaling from bottom right corner"};

Input& GetInput() { return Model::Instance()->GetInput(); }

Logger& Log() { return Model::Instance()->GetLogger(); }

void DrawLine(Vector2D from, Vector2D to, const Vector4& colour) {
    if (Graphics* graphics = Graphics::Current()) {
        graphics->GetDebugDraw().DrawLine(from, to, colour, kLineWidth);
    }
}

void DrawBox(Vector2D from, Vector2D to) {
    if (Graphics* graphics = Graphics::Current()) {
        graphics->GetDebugDraw().DrawBox(from, to, kOutlineColour, kLineWidth);
    }
}

void PlaceCorner(BoundingBox& corner, Vector2D at) {
    corner.SetPosition(at);
    DrawBox(corner.GetMin(), corner.GetMax());
}

// Left Shift + R, as an editor shortcut: not while a GUI item (a text field) is active.
bool RotationToggleReleased() {
    Input& input = GetInput();
    if (ImGui::IsAnyItemActive() || !input.IsKeyHeld(VirtualKey::LeftShift) || !input.IsKeyReleased(kRKey)) {
        return false;
    }
    input.SetLastInputWasGamePad(false);
    return true;
}

} // namespace

void EditorObject::UpdateGizmos() {
    for (const std::unique_ptr<Component>& component : components_) {
        component->DebugDraw();
        if (component->GetType() == AnimatorC::kType) {
            if (MeshC* mesh = FirstMesh(); mesh != nullptr && sprite_) {
                sprite_->uvOffset = mesh->GetMesh().uvOffset;
            }
        } else if (component->GetType() == MeshC::kType) {
            UpdateMeshGizmos(static_cast<MeshC&>(*component));
        }
    }
}

void EditorObject::UpdateMeshGizmos(MeshC& mesh) {
    UpdateRotation(mesh);
    const Vector2D centre = mesh.GetMesh().GetPosition();
    const Vector2D scale = mesh.GetMesh().GetScale();
    const Vector2D half(scale.x * kTileWidth * 0.5f, scale.y * kTileHeight * 0.5f);
    DrawBox(centre - half, centre + half);
    if (!rotationMode_) {
        PlaceCorner(bottomLeft_, Vector2D(centre.x - half.x, centre.y - half.y));
        PlaceCorner(topRight_, Vector2D(centre.x + half.x, centre.y + half.y));
        PlaceCorner(topLeft_, Vector2D(centre.x - half.x, centre.y + half.y));
        PlaceCorner(bottomRight_, Vector2D(centre.x + half.x, centre.y - half.y));
        UpdateScaling(mesh);
    }
    // The field caches follow, so that the level and the field editors get the new values.
    if (scaled_) {
        mesh.Pull();
        scaled_ = false;
    }
    if (rotated_) {
        mesh.Pull();
        rotated_ = false;
    }
}

void EditorObject::UpdateRotation(MeshC& mesh) {
    if (RotationToggleReleased()) {
        rotationMode_ = !rotationMode_;
        Log().Log(true, 0,
                  rotationMode_ ? "Rotation is ACTIVE! Hold on R-MOUSE to rotate."
                                : "Rotation is INACTIVE! Hold on R-MOUSE to reset angle.");
    }
    Input& input = GetInput();
    const bool held = input.IsKeyHeld(VirtualKey::RightMouse);
    if (!rotationMode_) {
        if (!held || scaling_) {
            return;
        }
        resetCounter_ += 1.0f;
        if (resetCounter_ > kResetFrames) {
            mesh.GetMesh().SetRotation(0.0f);
            AssignSprite(mesh.GetMesh());
            sprite_->SetRotation(0.0f);
            resetCounter_ = 0.0f;
            // Kept in the field too: a reset that only the sprite showed would not be saved.
            rotated_ = true;
            Log().Log(false, 0, "Mesh's rotation reset back to 0!");
        }
        return;
    }
    rotating_ = held;
    if (!held) {
        return;
    }
    DrawLine(position_, rotationHandle_, kHandleColour);
    cursorPoint_ = input.GetCursorWorldPosition();
    DrawLine(position_, cursorPoint_, kCursorColour);
    // The cursor on the centre gives no direction: the rotation stays as it is.
    const std::optional<float> angle = GizmoAngle(position_, rotationHandle_, cursorPoint_);
    if (!angle) {
        return;
    }
    AssignSprite(mesh.GetMesh());
    sprite_->SetRotation(*angle);
    mesh.GetMesh().SetRotation(*angle);
    rotated_ = true;
}

void EditorObject::UpdateScaling(MeshC& mesh) {
    BoundingBox* const corners[kCornerCount + 1] = {nullptr, &topLeft_, &topRight_, &bottomLeft_, &bottomRight_};
    Input& input = GetInput();
    const Vector2D cursor = input.GetCursorWorldPosition();
    if (!scaling_) {
        if (!input.IsKeyHeld(VirtualKey::RightMouse)) {
            return;
        }
        for (const int corner : kCornerTestOrder) {
            if (corners[corner]->ContainsPoint(cursor)) {
                scalingCorner_ = corner;
                scaling_ = true;
                Log().Log(true, 0, kCornerMessages[corner]);
                return;
            }
        }
        return;
    }
    if (rotating_) {
        return;
    }
    AssignSprite(mesh.GetMesh());
    const BoundingBox& dragged = *corners[scalingCorner_];
    const BoundingBox& opposite = *corners[kOppositeSum - scalingCorner_];
    // Corners that coincide (a mesh scaled to 0) give no diagonal to measure along.
    if (const std::optional<float> factor =
            CornerScaleFactor(dragged.GetPosition(), opposite.GetPosition(), cursor)) {
        const Vector2D scale = mesh.GetMesh().GetScale() * *factor;
        if (std::isfinite(scale.x) && std::isfinite(scale.y)) {
            mesh.GetMesh().SetScale(scale);
            sprite_->SetScale(scale);
            scaled_ = true;
        }
    }
    if (input.IsKeyReleased(VirtualKey::RightMouse)) {
        scalingCorner_ = 0;
        scaling_ = false;
        Log().Log(true, 0, "Stopped scaling");
    }
}
