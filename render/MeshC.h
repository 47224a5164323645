#pragma once

#include <list>
#include <string>
#include <vector>

#include "core/Vector2D.h"
#include "core/Vector4.h"
#include "render/Mesh.h"
#include "world/Component.h"

class TransformC;

// Shows its entity as a sprite: one mesh kept at the transform plus an offset, with facing,
// an overlay flicker, fading afterimages and a camera-driven parallax drift.
class MeshC final : public Component {
public:
    static constexpr ComponentType kType = ComponentTypes::Mesh;

    MeshC();

    void Initialize() override;
    void Update(float dt) override;

    // Mirrors the sprite when the facing changes; returns the facing.
    bool SetFacingLeft(bool left);
    bool IsFacingLeft() const { return facingLeft_; }
    // A copy of the sprite in the current view that fades out over `lifetime` updates and is then removed.
    Mesh* AddAfterimage(float lifetime);
    size_t AfterimageCount() const { return afterimages_.size(); }
    Mesh& GetMesh() { return mesh_; }
    // The offset from the transform; the sprite follows it at its next update.
    const Vector2D& GetOffset() const { return offset_; }
    void SetOffset(const Vector2D& offset) { offset_ = offset; }
    const Mesh& GetMesh() const { return mesh_; }
    bool IsFlickering() const { return flickering_; }

    void Set_DrawOrder(int order) { mesh_.SetDrawOrder(order); }
    void Set_ColorOverlay(Vector4 overlay) { mesh_.colorOverlay = overlay; }
    void Disable_Mesh() { mesh_.Hide(); }
    void Enable_Mesh() { mesh_.Show(); }
    void Flip_Mesh();
    // duration is the time between the two colours.
    void Start_Flickering(float duration, Vector4 color);
    void Stop_Flickering();
    void Set_Texture(std::string name) { mesh_.SetTexture(name); }
    void Set_Random_Texture(std::vector<std::string> names);
    void Resize_Mesh(Vector2D size) { mesh_.SetScale(size); }

private:
    struct Afterimage {
        Mesh mesh;
        float lifetime;
        float fadeStep; // alpha lost at each update
    };

    void UpdateFlicker(float dt);
    void UpdateAfterimages(float dt);
    void UpdateParallax(float dt);

    bool facingLeft_ = false;
    TransformC* transform_ = nullptr;
    bool flickering_ = false;
    bool flickerPhase_ = false;
    bool parallax_ = false;
    float flickerTimer_ = 0.0f;
    float flickerInterval_ = 0.0f;
    Vector4 flickerColor_{0.0f, 0.0f, 0.0f, 1.0f};
    Vector4 savedOverlay_{0.0f, 0.0f, 0.0f, 1.0f};
    Vector2D offset_;
    Mesh mesh_;
    // Declared after the mesh: destroyed first, each leaving its view.
    std::list<Afterimage> afterimages_;
};
