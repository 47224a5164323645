#pragma once

#include <string>
#include <vector>

#include "core/Vector2D.h"
#include "core/Vector4.h"
#include "render/Mesh.h"
#include "render/PointLight.h"
#include "world/Component.h"

class TransformC;

// A light at its entity: a point light of the lit pass, or, when "Shape" names an image, a light
// sprite. It can pulse in size, flicker through colours and be switched on and off.
class LightC final : public Component {
public:
    static constexpr ComponentType kType = ComponentTypes::Light;

    LightC();

    void Initialize() override;
    void Exit() override;
    void Update(float dt) override;
    void DebugDraw() override { Update(0.0f); }

    void Change_Tint(Vector4 tint) { light_.Tint = tint; }
    void Light_Switch();
    // duration is the time between colours.
    void Start_Flickering(float duration, std::vector<Vector4> colors);
    void Stop_Flickering();
    void Turn_On();
    void Turn_Off();

    Vector4& GetTint() { return light_.Tint; }
    std::vector<Vector4>& GetGradient() { return light_.Gradient; }
    bool IsTurnedOn() const { return turnedOn_; }
    // Mirrors a shaped light; a point light ignores it.
    void SetFacing(bool flipped);
    void SetPosition(const Vector2D& world);
    // The light's size; a shaped light's sprite takes it at once.
    void SetSize(const Vector2D& size);
    const PointLight& GetLight() const { return light_; }
    const Mesh& GetMesh() const { return mesh_; }
    bool IsShaped() const { return !shape_.empty(); }

private:
    void Pulse(float dt);

    bool followOwner_ = false;
    bool growing_ = false;
    bool facingFlipped_ = false;
    Vector2D offset_;
    Vector2D baseSize_;
    Vector2D sizeAdjust_;
    float sizeSpeed_ = 0.01f;
    std::string shape_;
    Mesh mesh_;
    TransformC* transform_ = nullptr;
    float onAlpha_ = 0.0f;
    bool turnedOn_ = false;
    bool flickering_ = false;
    float flickerTimer_ = 0.0f;
    float flickerInterval_ = 0.0f;
    Vector4 savedTint_{0.0f, 0.0f, 0.0f, 1.0f};
    std::vector<Vector4> flickerColors_;
    int flickerIndex_ = 0;
    PointLight light_;
};
