#pragma once

#include <string>
#include <vector>

#include "core/Vector2D.h"
#include "core/Vector4.h"
#include "render/InstancedParticles.h"
#include "render/Mesh.h"
#include "render/Particle.h"
#include "world/Component.h"

class TransformC;

// A CPU particle emitter with a fixed pool: particles spawn in a rectangle around the entity,
// move, turn, shrink and fade until they run out, drawn as meshes or instanced by the lit pass.
class ParticleSystemC final : public Component, public InstancedParticles {
public:
    static constexpr ComponentType kType = ComponentTypes::ParticleSystem;

    ParticleSystemC();
    ~ParticleSystemC() override;

    void Initialize() override;
    void Exit() override;
    void Update(float dt) override;
    void DebugDraw() override;

    void Turn_On();
    void Turn_Off() { fireOnce_ = true; }
    void Fire_Once();
    void Reactivate();
    // Stops spawning and sets *flag once no particle is alive.
    void StopAndWatch(bool* flag);
    void HideAllParticles();

    size_t AliveCount() const;
    const std::vector<Particle>& GetParticles() const { return particles_; }
    const Vector2D& GetOffset() const { return offset_; }

    const Mesh& TemplateMesh() const override { return templateMesh_; }
    size_t ParticleCount() const override { return particles_.size(); }
    const Mesh& ParticleMesh(size_t index) const override { return particles_[index].mesh; }

private:
    void SpawnParticle(Particle& particle);
    float Random() const;

    bool turnedOn_ = true;
    bool fireOnce_ = false;
    Vector2D randomness_{0.05f, 0.05f};
    TransformC* transform_ = nullptr;
    float spawnThreshold_ = 0.0f;
    float spawnInterval_ = 0.5f;
    float spawnTimer_ = 0.0f;
    float lifetime_ = 1.0f;
    int spawnedCount_ = 0;
    std::vector<Vector4> colors_;
    std::vector<float> fadeSpeeds_{0.7f};
    std::vector<Vector2D> shrinkSpeeds_{Vector2D(0.2f, 0.2f)};
    Vector2D emitterSize_;
    Vector2D speed_;
    Vector2D acceleration_;
    Vector2D maxSize_{3.0f, 3.0f};
    Vector2D minSize_{3.0f, 3.0f};
    int amount_ = 25;
    float rotationSpeed_ = 0.0f;
    bool* watcher_ = nullptr;
    std::vector<int> otherDrawOrders_;
    bool ignoreDistanceLimit_ = false;
    float fadeInTime_ = 0.0f;
    bool instanced_ = false;
    Mesh templateMesh_;
    Vector2D offset_;
    std::vector<Particle> particles_;
};
