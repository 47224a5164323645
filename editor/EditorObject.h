#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Vector2D.h"
#include "physics/BoundingBox.h"
#include "render/Mesh.h"
#include "world/ComponentType.h"

class Component;
class MeshC;
class ObjectDirectory;
class PrefabEntry;
class RigidBodyC;
class TransformC;

// One cell of the placement grid and, when occupied, the editor's form of one level entity: its
// components, a display copy of its sprite and a coloured placement square. An object whose hitbox covers
// several cells lives in its main cell; the other covered cells (its footprint) name it as their owner.
class EditorObject {
public:
    static constexpr std::size_t kNameSize = 30;

    explicit EditorObject(ObjectDirectory* directory);
    // A copy for carrying: components cloned, sprite copied, no grid state.
    EditorObject(const EditorObject& other);
    // A carried object dropped into this cell: takes the contents.
    EditorObject& operator=(EditorObject&& other) noexcept;
    EditorObject& operator=(const EditorObject&) = delete;
    ~EditorObject();

    // Empties the cell and frees its footprint cells.
    void Clear();

    void SetPosition(Vector2D p);
    // The sprite's position when there is a sprite, else the cell's.
    Vector2D GetPosition() const;
    Vector2D GetCellPosition() const { return position_; }
    void SyncSprite();
    void SetSpritePosition(Vector2D p);
    bool HasComponents() const { return !components_.empty(); }

    void Select();
    void Deselect();
    bool IsSelected() const { return selected_; }
    void ShowGridbox(float r, float g, float b);
    void RemoveGridbox();
    void ClearGridboxes();
    void ShowFootprint();
    void DrawFootprint() const;

    bool AddComponent(ComponentType type);
    // True when the removal may go ahead; the caller erases the component.
    bool RemoveComponent(ComponentType type);
    void AttachComponent(Component& component);
    void InitComponents();
    void RefreshComponent(Component& component);
    void PasteComponent();
    void ExitComponents();
    void RestartEffects();
    // False when the hitbox could not take its cells.
    bool ApplyRigidBody(RigidBodyC& body);
    void FitToTextureRatio(MeshC& mesh);
    void InitFromPrefab(const PrefabEntry& prefab);
    void TakeComponents(EditorObject& source, float oldWidth, float oldHeight, float newWidth, float newHeight);
    // Replaces the components (the old ones are deleted).
    void SetComponents(std::vector<std::unique_ptr<Component>> components);

    // The component panel, the gizmos and dropped files of the selected object.
    void DrawComponentsGui();
    void UpdateGizmos();
    void DropFile(const std::string& path);

    const std::vector<std::unique_ptr<Component>>& GetComponents() const { return components_; }
    // Mutable access counts as a change.
    std::vector<std::unique_ptr<Component>>& GetComponents() {
        Touch();
        return components_;
    }
    // The components as the entity has them: with the entity's transform when none of them is one.
    std::vector<Component*> Siblings() const;
    std::string GetName() const { return name_.data(); }
    // Keeps at most 29 characters.
    void SetName(const std::string& name);
    char* NameBuffer() { return name_.data(); }
    unsigned GetId() const { return id_; }
    EditorObject* GetOwner() const { return owner_; }
    void SetOwner(EditorObject* owner) { owner_ = owner; }
    std::vector<EditorObject*>& Footprint() { return footprint_; }
    const std::vector<EditorObject*>& Footprint() const { return footprint_; }
    Vector2D GetHitboxSize() const { return hitboxSize_; }
    const Mesh* GetSprite() const { return sprite_.get(); }
    bool HasGridbox() const { return gridbox_ != nullptr; }
    Vector4 GridboxColour() const;
    // Renewed by every change of what the level file keeps of the cell; equal revisions mean equal contents.
    std::uint64_t GetRevision() const { return revision_; }
    void Touch();

private:
    void SetSprite(const Mesh& mesh);
    // The sprite takes the mesh's looks (a new sprite when there is none).
    void AssignSprite(const Mesh& mesh);
    void LinkAll();
    MeshC* FirstMesh() const;
    TransformC& Transform() const;
    void UpdateMeshGizmos(MeshC& mesh);
    void UpdateRotation(MeshC& mesh);
    void UpdateScaling(MeshC& mesh);
    void DrawContextMenu();
    void DrawComponentFields(Component& component);
    // Erases a component whose removal went ahead.
    void DiscardComponent(std::vector<std::unique_ptr<Component>>::iterator at);
    void ApplyDroppedFile();
    void RecordAction(const std::string& action) const;

    ObjectDirectory* directory_;
    std::unique_ptr<Mesh> gridbox_;
    std::unique_ptr<Mesh> sprite_;
    Vector4 savedTint_{0.0f, 0.0f, 0.0f, 1.0f};
    Vector2D position_;
    Vector2D hitboxSize_;
    Vector2D rotationHandle_;
    std::array<char, kNameSize> name_{};
    std::vector<EditorObject*> footprint_;
    std::vector<std::unique_ptr<Component>> components_;
    // The entity's own transform, for objects whose components hold none.
    std::unique_ptr<TransformC> transform_;
    EditorObject* owner_ = nullptr;
    Vector2D cursorPoint_;
    BoundingBox topLeft_{0.1f, 0.1f, Vector2D()};
    BoundingBox topRight_{0.1f, 0.1f, Vector2D()};
    BoundingBox bottomLeft_{0.1f, 0.1f, Vector2D()};
    BoundingBox bottomRight_{0.1f, 0.1f, Vector2D()};
    int scalingCorner_ = 0;
    bool rotating_ = false;
    bool scaling_ = false;
    bool rotationMode_ = false;
    bool rotated_ = false;
    bool scaled_ = false;
    float savedAlpha_ = 1.0f;
    float resetCounter_ = 0.0f;
    bool selected_ = false;
    unsigned id_ = 0;
    std::uint64_t revision_ = 0;
};
