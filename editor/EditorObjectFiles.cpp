// Files applied to a placed object: an image becomes its sprite's texture, a sound joins its effects.
#include <cmath>

#include "audio/SoundC.h"
#include "core/Model.h"
#include "core/WarningBox.h"
#include "editor/EditorObject.h"
#include "render/AnimatorC.h"
#include "render/Graphics.h"
#include "render/MeshC.h"
#include "render/Texture.h"
#include "world/ComponentLists.h"

namespace {

bool IsImage(const std::string& extension) { return extension == ".png" || extension == ".jpg" || extension == ".dds"; }

bool IsSound(const std::string& extension) { return extension == ".ogg" || extension == ".wav"; }

} // namespace

void EditorObject::DropFile(const std::string& path) {
    Touch();
    if (path.size() <= 4) {
        return;
    }
    // The last four characters are compared exactly, dot included, so "crate.png" gives ".png". A
    // path of four characters or fewer has already returned without a warning.
    const std::string extension = path.substr(path.size() - 4);
    // The first component that accepts the kind of file takes it and ends the search. An image
    // dropped on an object without a mesh, or a sound on one without a sound component, falls
    // through to the warning.
    for (const std::unique_ptr<Component>& component : components_) {
        if (component->GetType() == MeshC::kType && IsImage(extension)) {
            auto& mesh = static_cast<MeshC&>(*component);
            mesh.Push();
            mesh.GetMesh().SetTexture(path);
            SetSprite(mesh.GetMesh());
            sprite_->SetPosition(position_ + mesh.GetOffset());
            sprite_->SetRotation(0.0f);
            mesh.Pull();
            Model::Instance()->GetEditorHistory().droppedFile.clear();
            FitToTextureRatio(mesh);
            return;
        }
        if (component->GetType() == SoundC::kType && IsSound(extension)) {
            auto& sound = static_cast<SoundC&>(*component);
            sound.Push();
            sound.SFXs().emplace_back(path, 1.0f);
            sound.Pull();
            Model::Instance()->GetEditorHistory().droppedFile.clear();
            return;
        }
    }
    ShowWarningBox("Unsupported file format \"" + path + "\"!");
}

// Keeps the mesh's width and derives its height from one animation frame, not from the whole
// sheet. With a 256 x 128 texture, 4 columns, 1 row and a scale.x of 2, the frame is 64 x 128, k
// is 2 / 64 = 0.03125 and the new scale is (2, 4).
void EditorObject::FitToTextureRatio(MeshC& mesh) {
    Touch();
    Graphics* graphics = Graphics::Current();
    if (graphics == nullptr || !sprite_ || sprite_->textureName.empty()) {
        return;
    }
    float columns = 1.0f;
    float rows = 1.0f;
    if (const auto* animator = static_cast<const AnimatorC*>(FindComponentByType(AnimatorC::kType, components_))) {
        columns = static_cast<float>(animator->GetColumns());
        rows = static_cast<float>(animator->GetRows());
    }
    const Vector2D size = graphics->GetTexture(sprite_.get())->GetSize();
    // A texture not loaded yet is 0 x 0, and an animator's grid is editable: nothing is divided by 0.
    if (!(columns > 0.0f) || !(rows > 0.0f) || !(size.x > 0.0f) || !(size.y > 0.0f)) {
        return;
    }
    const Vector2D frame(size.x / columns, size.y / rows);
    const float k = mesh.GetMesh().GetScale().x / frame.x;
    const Vector2D scale = frame * k;
    // The divisions can still overflow with extreme sizes; mesh and sprite then both keep their
    // old scale.
    if (!std::isfinite(scale.x) || !std::isfinite(scale.y)) {
        return;
    }
    mesh.GetMesh().SetScale(scale);
    sprite_->SetScale(scale);
    // Pulled last, so that the component's fields take over the new scale.
    mesh.Pull();
}
