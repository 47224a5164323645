/*
 * Keeps one grid cell of the level editor together with the entity placed in it: the components, a
 * separate sprite copied from the mesh component for display, and a coloured square. Contents
 * arrive from a prefab, a carried object, a component list or a resized level, and InitComponents
 * then links and attaches them one by one. AttachComponent handles first-time setup by component
 * type, while RefreshComponent reapplies a component after its fields were edited. Rigid bodies go
 * through ApplyRigidBody, which asks the directory for the cells under the hitbox; those cells are
 * linked to this one through footprint_ and owner_. Changes to the contents call Touch, so that
 * others can compare revisions.
 */
#include "editor/EditorObject.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "core/LevelGrid.h"
#include "core/Model.h"
#include "core/WarningBox.h"
#include "editor/ComponentSiblings.h"
#include "editor/EditorHistory.h"
#include "editor/ObjectDirectory.h"
#include "editor/PrefabEntry.h"
#include "physics/RigidBodyC.h"
#include "render/AnimatorC.h"
#include "render/Graphics.h"
#include "render/LightC.h"
#include "render/LineEmitterC.h"
#include "render/MeshC.h"
#include "render/ParticleSystemC.h"
#include "render/RippleC.h"
#include "world/Component.h"
#include "world/ComponentLists.h"
#include "world/TransformC.h"

namespace {

constexpr float kHalfTileWidth = kTileWidth * 0.5f;
constexpr float kHalfTileHeight = kTileHeight * 0.5f;
constexpr float kSelectedAlpha = 0.3f;
constexpr float kRotationHandleHeight = 0.05f;
constexpr const char* kGridboxTexture = "Sprites/gridbox.png";

// Hands the mesh's address to Graphics, so the mesh must stay where it is afterwards. A mesh
// without a texture, or one made while there is no Graphics, is left unregistered.
void Register(Mesh& mesh) {
    if (!mesh.IsRegistered() && !mesh.textureName.empty() && Graphics::Current() != nullptr) {
        Graphics::Current()->AddToView(&mesh);
    }
}

std::string TypeName(ComponentType type) { return std::string(ComponentName(type)); }

} // namespace

EditorObject::EditorObject(ObjectDirectory* directory)
    : directory_(directory), transform_(MakeEntityTransform()) {}

// The copy gets a transform of its own and starts with no owner, footprint, gridbox or selection,
// so it holds no claim on the grid. Its sprite is registered only when the source's was.
EditorObject::EditorObject(const EditorObject& other)
    : directory_(other.directory_), savedTint_(other.savedTint_), position_(other.position_),
      rotationHandle_(other.rotationHandle_), name_(other.name_), transform_(MakeEntityTransform()),
      topLeft_(other.topLeft_), topRight_(other.topRight_), bottomLeft_(other.bottomLeft_),
      bottomRight_(other.bottomRight_), savedAlpha_(other.savedAlpha_) {
    if (other.sprite_) {
        sprite_ = std::make_unique<Mesh>(*other.sprite_);
        if (other.sprite_->IsRegistered()) {
            Register(*sprite_);
        }
    }
    components_ = CloneComponents(other.components_);
    transform_->position = other.transform_->position;
    id_ = static_cast<unsigned>(WorldToGridIndex(position_.x, position_.y));
}

// The footprint and gridbox of either side are not moved, and the owner is reset; InitComponents
// sets the owner again and reserves cells for a rigid body.
EditorObject& EditorObject::operator=(EditorObject&& other) noexcept {
    if (this == &other) {
        return *this;
    }
    Touch();
    // The source loses its contents, so its revision must change as well.
    other.Touch();
    position_ = other.position_;
    sprite_ = std::move(other.sprite_);
    rotationHandle_ = other.rotationHandle_;
    savedTint_ = other.savedTint_;
    rotating_ = other.rotating_;
    topLeft_ = other.topLeft_;
    topRight_ = other.topRight_;
    bottomLeft_ = other.bottomLeft_;
    bottomRight_ = other.bottomRight_;
    owner_ = nullptr;
    components_ = std::move(other.components_);
    // Swapping rather than moving leaves the source with a valid transform, which its methods
    // dereference without a check. The transform object itself travels with the components, so its
    // address stays the same for them.
    std::swap(transform_, other.transform_);
    std::swap(name_, other.name_);
    savedAlpha_ = other.savedAlpha_;
    id_ = static_cast<unsigned>(WorldToGridIndex(position_.x, position_.y));
    return *this;
}

EditorObject::~EditorObject() = default;

// The counter is shared by all objects, so a number given to one cell is not given to another. It
// starts handing out at 1; 0 marks an object that was never touched.
void EditorObject::Touch() {
    static std::uint64_t lastRevision = 0;
    revision_ = ++lastRevision;
}

void EditorObject::Clear() {
    Touch();
    sprite_.reset();
    RemoveGridbox();
    // The covered cells must be released before footprint_ is emptied, since it holds the pointers
    // used here to reach them. Position, id and name stay with the cell.
    for (EditorObject* cell : footprint_) {
        cell->RemoveGridbox();
        cell->owner_ = nullptr;
    }
    owner_ = nullptr;
    footprint_.clear();
    components_.clear();
}

// The id follows from the position, so the two must change together. The sprite stays where it was
// until SyncSprite or SetSpritePosition is called, and a transform held among the components is
// updated by InitComponents instead.
void EditorObject::SetPosition(Vector2D p) {
    position_ = p;
    id_ = static_cast<unsigned>(WorldToGridIndex(p.x, p.y));
    rotationHandle_ = Vector2D(p.x, p.y + kRotationHandleHeight);
    transform_->position = p;
}

Vector2D EditorObject::GetPosition() const { return sprite_ ? sprite_->GetPosition() : position_; }

void EditorObject::SyncSprite() { SetSpritePosition(position_); }

void EditorObject::SetSpritePosition(Vector2D p) {
    if (sprite_) {
        sprite_->SetPosition(p);
    }
}

void EditorObject::Select() {
    selected_ = true;
    for (EditorObject* cell : footprint_) {
        cell->selected_ = true;
    }
    if (sprite_) {
        // Only the alpha is dimmed; Deselect puts back savedAlpha_, which is recorded when a mesh
        // component is attached or a prefab is loaded.
        sprite_->tint.w = kSelectedAlpha;
    }
}

void EditorObject::Deselect() {
    selected_ = false;
    for (EditorObject* cell : footprint_) {
        cell->selected_ = false;
    }
    if (sprite_) {
        sprite_->tint.w = savedAlpha_;
    }
}

void EditorObject::ShowGridbox(float r, float g, float b) {
    // A square already shown keeps its colour, so changing it takes a RemoveGridbox first.
    // ShowFootprint therefore does not turn an existing square green.
    if (gridbox_) {
        return;
    }
    gridbox_ = std::make_unique<Mesh>(1.0f, 1.0f, kGridboxTexture);
    gridbox_->drawOrder = 3;
    gridbox_->tint = Vector4(r, g, b, 0.5f);
    gridbox_->SetScale(1.0f, 1.0f);
    gridbox_->SetPosition(position_);
    Register(*gridbox_);
}

void EditorObject::RemoveGridbox() { gridbox_.reset(); }

Vector4 EditorObject::GridboxColour() const { return gridbox_ ? gridbox_->tint : Vector4(0.0f, 0.0f, 0.0f, 0.0f); }

void EditorObject::ClearGridboxes() {
    RemoveGridbox();
    for (EditorObject* cell : footprint_) {
        cell->RemoveGridbox();
    }
}

void EditorObject::ShowFootprint() {
    ShowGridbox(0.0f, 1.0f, 0.0f);
    for (EditorObject* cell : footprint_) {
        cell->ShowGridbox(0.0f, 1.0f, 0.0f);
    }
}

void EditorObject::DrawFootprint() const {
    Graphics* graphics = Graphics::Current();
    if (footprint_.empty() || graphics == nullptr) {
        return;
    }
    const Vector2D half(kHalfTileWidth, kHalfTileHeight);
    // Positions are cell centres, hence the half tile on each side. The box spans the whole
    // footprint only if the first cell is its lowest corner and the last its highest.
    graphics->GetDebugDraw().DrawBox(footprint_.front()->position_ - half, footprint_.back()->position_ + half,
                                     Vector4(0.0f, 1.0f, 0.0f, 1.0f), 2.5f);
}

std::vector<Component*> EditorObject::Siblings() const { return SiblingsWithTransform(components_, *transform_); }

// A transform among the components takes precedence over the entity's own, so callers write to the
// one that the siblings see.
TransformC& EditorObject::Transform() const {
    if (Component* own = FindComponentByType(TransformC::kType, components_)) {
        return static_cast<TransformC&>(*own);
    }
    return *transform_;
}

MeshC* EditorObject::FirstMesh() const { return static_cast<MeshC*>(FindComponentByType(MeshC::kType, components_)); }

void EditorObject::LinkAll() {
    const std::vector<Component*> siblings = Siblings();
    for (const std::unique_ptr<Component>& component : components_) {
        component->LinkComponents(siblings);
    }
}

void EditorObject::RecordAction(const std::string& action) const { Model::Instance()->GetEditorHistory().Record(action); }

void EditorObject::SetName(const std::string& name) {
    Touch();
    name_.fill('\0');
    // At most 29 characters are copied into the zero-filled buffer, so the last byte stays zero
    // and the name can be read as a C string. A name of 35 characters loses its last 6.
    std::memcpy(name_.data(), name.data(), std::min(name.size(), kNameSize - 1));
}

bool EditorObject::AddComponent(ComponentType type) {
    Touch();
    std::unique_ptr<Component> added = CreateComponent(type);
    if (added == nullptr) {
        return false;
    }
    // The new component is checked before it joins the list, so a refusal leaves the components as
    // they were. Required types are gathered first and struck off as existing siblings provide
    // them; whatever remains is missing.
    std::vector<ComponentType> required;
    for (const std::unique_ptr<ComponentObjectBase>& link : added->GetLinks()) {
        if (link->IsRequired()) {
            required.push_back(link->Type());
        }
    }
    // Siblings includes the entity's own transform when no component is one, so a required
    // transform counts as present.
    for (Component* existing : Siblings()) {
        const auto found = std::find(required.begin(), required.end(), existing->GetType());
        if (found != required.end()) {
            required.erase(found);
        }
        if (existing->GetType() == type) {
            ShowWarningBox("Component already exists!");
            return false;
        }
    }
    if (!required.empty()) {
        std::string text = "Required component type: ";
        for (ComponentType missing : required) {
            text += TypeName(missing) + " ";
        }
        Model::Instance()->PostFloatingText(text);
        return false;
    }
    components_.push_back(std::move(added));
    Component& component = *components_.back();
    component.SetType(type);
    // The component is already in the list here, so Siblings includes it. The LinkAll further down
    // runs the other way, letting the older components link to the newcomer.
    component.LinkComponents(Siblings());
    component.Pull();
    AttachComponent(component);
    LinkAll();
    RecordAction("Added " + TypeName(type) + " to Object " + std::to_string(id_));
    return true;
}

bool EditorObject::RemoveComponent(ComponentType type) {
    Touch();
    // All links are checked before any is cut, so a refused removal leaves every link intact.
    for (const std::unique_ptr<Component>& component : components_) {
        for (const std::unique_ptr<ComponentObjectBase>& link : component->GetLinks()) {
            if (link->IsRequired() && link->Type() == type) {
                Model::Instance()->PostFloatingText(TypeName(type) + " cannot be removed because it is required for " +
                                                    TypeName(component->GetType()));
                return false;
            }
        }
    }
    for (const std::unique_ptr<Component>& component : components_) {
        component->UnlinkAll(type);
    }
    RecordAction("Removed " + TypeName(type) + " from Object " + std::to_string(id_));
    return true;
}

void EditorObject::SetSprite(const Mesh& mesh) {
    sprite_ = std::make_unique<Mesh>(mesh);
    Register(*sprite_);
}

void EditorObject::AssignSprite(const Mesh& mesh) {
    // Assigning into the existing mesh keeps its address, which Graphics may already hold; a new
    // sprite is made only when there is none.
    if (sprite_) {
        *sprite_ = mesh;
    } else {
        SetSprite(mesh);
    }
}

// The sprite and the mesh component's mesh are separate objects, so each case that changes the
// look or position has to bring the sprite along.
void EditorObject::AttachComponent(Component& component) {
    component.LinkComponents(Siblings());
    switch (component.GetType()) {
    case ComponentTypes::Transform:
        static_cast<TransformC&>(component).position = position_;
        break;
    case ComponentTypes::Mesh: {
        auto& mesh = static_cast<MeshC&>(component);
        mesh.Initialize();
        SetSprite(mesh.GetMesh());
        savedAlpha_ = sprite_->tint.w;
        savedTint_ = sprite_->tint;
        sprite_->SetPosition(position_ + mesh.GetOffset());
        break;
    }
    case ComponentTypes::Animator:
        component.Initialize();
        // Texture coordinates set on the mesh component do not reach the sprite by themselves.
        // This needs a sprite, so a mesh component has to be attached before the animator for its
        // frame to show.
        if (MeshC* mesh = FirstMesh(); mesh != nullptr && sprite_) {
            sprite_->uvScale = mesh->GetMesh().uvScale;
            sprite_->uvOffset = mesh->GetMesh().uvOffset;
        }
        break;
    case ComponentTypes::Rigidbody: {
        auto& body = static_cast<RigidBodyC&>(component);
        body.Push();
        body.Initialize();
        body.Update(0.0f);
        ApplyRigidBody(body);
        // ApplyRigidBody turns the covered cells green; attaching should reserve them without
        // leaving the squares visible.
        ClearGridboxes();
        break;
    }
    case ComponentTypes::Light:
    case ComponentTypes::ParticleSystem:
    case ComponentTypes::Shadow:
    case ComponentTypes::Text:
        component.Initialize();
        break;
    default:
        break;
    }
}

void EditorObject::InitComponents() {
    Touch();
    // The position is set before the loop so that components find the cell's position in the
    // transform when they are pulled and attached.
    Transform().position = position_;
    for (const std::unique_ptr<Component>& component : components_) {
        component->Pull();
        AttachComponent(*component);
    }
    // Exit runs in a second pass, once every component has been attached. RestartEffects can
    // initialise lights, lines, particles, shadows and texts again later.
    for (const std::unique_ptr<Component>& component : components_) {
        component->Exit();
    }
    ClearGridboxes();
    // An occupied main cell owns itself, while Clear sets the owner to null.
    owner_ = this;
}

void EditorObject::RestartEffects() {
    for (const std::unique_ptr<Component>& component : components_) {
        switch (component->GetType()) {
        case ComponentTypes::Light:
        case ComponentTypes::LineEmitter:
        case ComponentTypes::ParticleSystem:
        case ComponentTypes::Shadow:
        case ComponentTypes::Text:
            component->Initialize();
            break;
        default:
            break;
        }
    }
    ShowFootprint();
}

void EditorObject::ExitComponents() {
    for (const std::unique_ptr<Component>& component : components_) {
        component->Exit();
    }
    ClearGridboxes();
}

void EditorObject::RefreshComponent(Component& component) {
    Touch();
    switch (component.GetType()) {
    case ComponentTypes::Animator:
        component.Push();
        component.Initialize();
        if (MeshC* mesh = FirstMesh(); mesh != nullptr && sprite_) {
            sprite_->uvScale = mesh->GetMesh().uvScale;
        }
        break;
    case ComponentTypes::Light:
        // The light is shut down before it is initialised again, and its fields are pushed after
        // that; the other cases push first.
        component.Exit();
        component.Initialize();
        component.Push();
        component.Update(0.0f);
        break;
    case ComponentTypes::Shadow:
        component.Push();
        component.Update(0.0f);
        break;
    case ComponentTypes::LineEmitter:
        static_cast<LineEmitterC&>(component).ResetLines();
        component.Push();
        component.Initialize();
        break;
    case ComponentTypes::ParticleSystem:
        static_cast<ParticleSystemC&>(component).HideAllParticles();
        component.Push();
        component.Initialize();
        break;
    case ComponentTypes::Text:
        component.Push();
        component.Initialize();
        break;
    case ComponentTypes::Mesh: {
        auto& mesh = static_cast<MeshC&>(component);
        mesh.Push();
        AssignSprite(mesh.GetMesh());
        // AssignSprite has made a sprite if there was none, so the pointer is valid. The
        // assignment also copied the mesh's own position, which is why it is set again.
        sprite_->SetPosition(position_ + mesh.GetOffset());
        break;
    }
    case ComponentTypes::Rigidbody:
        ApplyRigidBody(static_cast<RigidBodyC&>(component));
        break;
    case ComponentTypes::Ripple:
        component.Push();
        static_cast<RippleC&>(component).Generate_Ripple(Vector2D(0.0f, 0.0f));
        break;
    default:
        break;
    }
}

bool EditorObject::ApplyRigidBody(RigidBodyC& body) {
    const Vector2D size = body.GetHitboxSize();
    // The size is tested before hitboxSize_ or any cell changes, so a refused size never reaches
    // the column and row arithmetic.
    if (!directory_->IsUsableHitbox(size)) {
        Model::Instance()->GetLogger().Log(true, 1, "Hitbox size of object ", id_, " refused: ", size.x, " x ", size.y,
                                           " (it must be above 0 and fit the grid)");
        ShowWarningBox("Hitbox size colliding with something!");
        body.Pull();
        return false;
    }
    hitboxSize_ = size;
    // Partly covered tiles count as whole ones. A hitbox 1.5 tiles wide takes 2 columns, and since
    // an even number cannot be centred on one cell, the centre moves half a tile left, covering
    // this cell and its left neighbour. With 3 columns the centre stays put.
    const int columns = static_cast<int>(std::ceil(size.x / kTileWidth));
    const int rows = static_cast<int>(std::ceil(size.y / kTileHeight));
    Vector2D p = position_;
    if (columns % 2 == 0) {
        p.x -= kHalfTileWidth;
    }
    if (rows % 2 == 0) {
        p.y -= kHalfTileHeight;
    }
    body.SetPosition(p);
    if (!directory_->ReserveCells(p, size, *this)) {
        ShowWarningBox("Hitbox size colliding with something!");
        body.Pull();
        return false;
    }
    for (EditorObject* cell : footprint_) {
        cell->ShowGridbox(0.0f, 1.0f, 0.0f);
    }
    if (MeshC* mesh = FirstMesh()) {
        // The mesh and its sprite follow the shifted centre, not the cell's, so that the picture
        // stays over the hitbox.
        mesh->GetMesh().SetPosition(p + mesh->GetOffset());
        if (sprite_) {
            sprite_->SetPosition(p + mesh->GetOffset());
        }
    }
    return true;
}

// Only prepares the cell: the cloned components are appended to those already there and still have
// to be linked and attached, as InitComponents does.
void EditorObject::InitFromPrefab(const PrefabEntry& prefab) {
    Touch();
    Mesh preview = prefab.GetPreview();
    preview.drawOrder = 4;
    preview.Show();
    preview.SetPosition(position_);
    SetSprite(preview);
    savedTint_ = sprite_->tint;
    savedAlpha_ = sprite_->tint.w;
    // The preview has no size until a mesh component is attached and replaces it through
    // SetSprite. Tint and alpha were saved above and do not depend on the scale.
    sprite_->SetScale(0.0f, 0.0f);
    SetName(prefab.GetName());
    std::vector<std::unique_ptr<Component>> copies = CloneComponents(prefab.GetComponents());
    for (std::unique_ptr<Component>& copy : copies) {
        components_.push_back(std::move(copy));
    }
}

// The new components are neither linked nor attached here; InitComponents has to follow before
// they work together.
void EditorObject::SetComponents(std::vector<std::unique_ptr<Component>> components) {
    Touch();
    components_ = std::move(components);
}

void EditorObject::TakeComponents(EditorObject& source, float oldWidth, float oldHeight, float newWidth,
                                  float newHeight) {
    // The level grows by the same amount on both sides, so dx and dy are the columns and rows
    // added before the old first cell.
    const float dx = std::ceil((newWidth - oldWidth) * 0.5f);
    const float dy = std::ceil((newHeight - oldHeight) * 0.5f);
    for (const std::unique_ptr<Component>& component : source.components_) {
        for (auto& field : component->GetObjectIdFields()) {
            const float v = static_cast<float>(field.cache);
            // Ids count up a column first: id = column * height + row. Growing from 10 x 10 to 14
            // x 14 gives dx = dy = 2; id 23 is column 2, row 3, and becomes 14 * 2 + 23 + 2 * 2 *
            // 2 + 2 = 61, which is column 4, row 5. The term 2 * dy stands for the added height of
            // each earlier column.
            field.cache = static_cast<int>(std::trunc(newHeight * dx + v + 2.0f * dy * std::trunc(v / oldHeight) + dy));
        }
        // The rewritten ids sit in the field caches; Push carries them into the component before
        // InitComponents pulls the fields again.
        component->Push();
    }
    components_ = std::move(source.components_);
    // The prefab name goes with the object, so that the level still names it.
    std::swap(name_, source.name_);
    // Attaching again links the components to this cell's transform instead of the source's. An
    // empty cell skips this and so does not become its own owner.
    if (!components_.empty()) {
        InitComponents();
    }
}
