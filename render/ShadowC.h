#pragma once

#include "core/Vector2D.h"
#include "render/Mesh.h"
#include "world/Component.h"

class MeshC;
class TransformC;

// A second sprite under its entity (a soft circle by default); either axis can stay where the
// entity stood at Initialize, and its transparency can follow the entity's sprite.
class ShadowC final : public Component {
public:
    static constexpr ComponentType kType = ComponentTypes::Shadow;

    ShadowC();

    void Initialize() override;
    void Exit() override;
    void Update(float dt) override;

    Mesh& GetMesh() { return mesh_; }

private:
    Vector2D offset_;
    Vector2D startPosition_;
    bool xLock_ = false;
    bool yLock_ = false;
    bool meshTransparency_ = false;
    TransformC* transform_ = nullptr;
    MeshC* sprite_ = nullptr;
    float baseAlpha_ = 1.0f;
    Mesh mesh_;
};
