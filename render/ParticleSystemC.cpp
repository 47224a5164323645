/*
 * Runs a pool of particles whose hidden records are free for reuse. Initialize sizes the pool and
 * registers either each particle's mesh or, when instanced, the template and the system itself.
 * Update walks the pool, filling free records through SpawnParticle when the timer and the
 * fire-once count allow, and advancing the visible ones until they hide themselves. The on/off
 * methods steer this only through flags and spawnedCount_, which the next Update reads.
 */
#include "render/ParticleSystemC.h"

#include <algorithm>
#include <cmath>

#include "core/Random.h"
#include "render/CurrentCamera.h"
#include "render/Graphics.h"
#include "world/TransformC.h"

namespace {

// Stands for "no end" when a particle does not fade or does not shrink.
constexpr float kForever = 1e10f;

// An entry of a non-empty list picked at random.
template <typename T>
const T& PickFrom(const std::vector<T>& list)
{
    return list[static_cast<size_t>(RandomInt(0, static_cast<int>(list.size()) - 1))];
}

// An entry of a non-empty list at r in [0, 1], kept below the count.
template <typename T>
const T& At(const std::vector<T>& list, float r)
{
    // With 4 entries, r = 0.5 gives index 2, while r = 1 gives 4, which the next line holds at 3.
    size_t index = static_cast<size_t>(r * static_cast<float>(list.size()));
    return list[std::min(index, list.size() - 1)];
}

float Length(const Vector2D& v) { return std::sqrt(v.x * v.x + v.y * v.y); }

} // namespace

ParticleSystemC::ParticleSystemC() : templateMesh_(1.0f, 1.0f, "")
{
    AddField("Speed", &speed_, "");
    AddField("Acceleration", &acceleration_, "");
    AddField("Randomness", &randomness_, "Randomness of the speed");
    AddField("Shrink_Speeds", &shrinkSpeeds_, "");
    AddField("Max_Size", &maxSize_, "");
    AddField("Min_Size", &minSize_, "");
    AddField("Fade_Speeds", &fadeSpeeds_, "");
    AddField("Spawn_Interval", &spawnInterval_, "");
    AddField("Amount", &amount_, "");
    AddField("Texture", &templateMesh_.textureName, "");
    AddField("Fire_Once", &fireOnce_, "");
    AddField("DrawOrder", &templateMesh_.drawOrder, "");
    AddField("Emitter_Size", &emitterSize_, "");
    AddField("Turned_On", &turnedOn_, "");
    AddField("Offset", &offset_, "");
    AddField("RotationSpeed", &rotationSpeed_, "");
    AddField("Particle_Colors", &colors_, "");
    AddField("Fade_In_Time", &fadeInTime_, "");
    AddField("Ignore_Distance_Limit", &ignoreDistanceLimit_, "");
    AddField("Instanced", &instanced_, "");
    AddField("LifeTime", &lifetime_, "Only applies if both shrinkspeed and fadespeed are 0");
    AddField("Other_DrawOrders", &otherDrawOrders_, "If this is used, current draworder will be ignored.");
    AddFunction("Turn_On", &ParticleSystemC::Turn_On);
    AddFunction("Turn_Off", &ParticleSystemC::Turn_Off);
    AddFunction("Fire_Once", &ParticleSystemC::Fire_Once);
    AddLink(&transform_, true);
}

ParticleSystemC::~ParticleSystemC()
{
    if (Graphics::Current())
        Graphics::Current()->RemoveParticleSystem(this);
}

float ParticleSystemC::Random() const { return RandomFloat(0.0f, 1.0f); }

void ParticleSystemC::Initialize()
{
    Graphics* graphics = Graphics::Current();
    if (graphics)
        graphics->RemoveParticleSystem(this);
    spawnThreshold_ = 0.0f;
    spawnedCount_ = 0;
    // The view holds pointers to these meshes and the resize below may move or destroy them, so
    // they must leave it first.
    for (Particle& particle : particles_) {
        if (graphics)
            graphics->RemoveFromView(&particle.mesh);
        particle.mesh.ClearTexture();
    }
    // A negative amount gives an empty pool.
    particles_.resize(static_cast<size_t>(std::max(amount_, 0)));
    // Instanced particles are not added to the view one by one; they are read through
    // ParticleMesh.
    if (instanced_) {
        if (graphics && !templateMesh_.IsRegistered())
            graphics->AddToView(&templateMesh_);
        if (graphics)
            graphics->AddParticleSystem(this);
    } else {
        for (Particle& particle : particles_) {
            particle.mesh = templateMesh_;
            if (graphics)
                graphics->AddToView(&particle.mesh);
            particle.Hide();
        }
    }
    templateMesh_.Hide();
}

void ParticleSystemC::Exit()
{
    HideAllParticles();
    if (Graphics::Current())
        Graphics::Current()->RemoveParticleSystem(this);
}

void ParticleSystemC::DebugDraw() { Update(FrameDeltaTime()); }

void ParticleSystemC::Update(float dt)
{
    if (IsDisabled())
        return;
    if (!ignoreDistanceLimit_ && transform_ && IsFarFromCamera(transform_->position))
        return;
    // The timer runs on while turnedOn_ is false, but live particles stand still, as the return
    // below skips them.
    spawnTimer_ += dt;
    if (!turnedOn_)
        return;
    bool noneAlive = true;
    int poolSize = static_cast<int>(particles_.size());
    for (Particle& particle : particles_) {
        if (particle.IsHidden()) {
            // With fireOnce_ set, spawning ends once as many particles have spawned as the pool
            // has records.
            if (spawnTimer_ < spawnThreshold_ || (fireOnce_ && spawnedCount_ >= poolSize))
                continue;
            SpawnParticle(particle);
            ++spawnedCount_;
            spawnTimer_ = 0.0f;
            // An interval above 0 allows one spawn an update. With interval 0 the threshold stays
            // 0, so every free record is filled in the same pass: a pool of 25 starts with 25
            // particles.
            if (spawnInterval_ != 0.0f) {
                spawnThreshold_ = spawnInterval_;
                break;
            }
            continue;
        }
        noneAlive = false;
        particle.Update(dt);
    }
    // The flag is set once and then forgotten, so it must stay alive until that happens. A
    // disabled, switched-off or distant system returns earlier and leaves it waiting.
    if (noneAlive && watcher_) {
        *watcher_ = true;
        watcher_ = nullptr;
    }
}

void ParticleSystemC::SpawnParticle(Particle& particle)
{
    Vector2D origin = (transform_ ? transform_->position : Vector2D()) + offset_;
    float rx = Random();
    float ry = Random();
    // Centres the emitter on the origin: with a width of 4, rx = 0.25 gives an x offset of -1.
    templateMesh_.SetPosition(origin + Vector2D(emitterSize_.x * rx - emitterSize_.x / 2.0f,
                                                emitterSize_.y * ry - emitterSize_.y / 2.0f));
    particle.mesh = templateMesh_;
    // One random number serves both axes, so the size lies on the line from minSize_ to maxSize_.
    particle.mesh.SetScale(minSize_ + (maxSize_ - minSize_) * Random());
    if (!shrinkSpeeds_.empty())
        particle.shrinkSpeed = PickFrom(shrinkSpeeds_);
    if (!fadeSpeeds_.empty())
        particle.fadeSpeed = PickFrom(fadeSpeeds_);

    float alpha = particle.mesh.tint.w;
    // The shorter time wins. At alpha 1 and fade speed 0.7 fading takes about 1.43 seconds; a 3 by
    // 3 particle shrinking by 0.2 on each axis takes 15, so the lifetime is 1.43.
    float timeToFade = particle.fadeSpeed == 0.0f || alpha == 0.0f ? kForever : alpha / particle.fadeSpeed;
    bool shrinks = particle.shrinkSpeed.x > 0.0f || particle.shrinkSpeed.y > 0.0f;
    float timeToShrink = shrinks ? Length(particle.mesh.scale) / Length(particle.shrinkSpeed) : kForever;
    particle.lifetime = std::min(timeToFade, timeToShrink);
    // A particle that neither fades nor shrinks lives until the system is set up again, unless it
    // grows on both axes: then "LifeTime" ends it.
    if (particle.fadeSpeed == 0.0f && particle.shrinkSpeed.x < 0.0f && particle.shrinkSpeed.y < 0.0f)
        particle.lifetime = lifetime_;

    particle.velocity = speed_ + Vector2D(randomness_.x * (Random() - 0.5f), randomness_.y * (Random() - 0.5f));
    particle.acceleration = acceleration_;
    particle.rotationSpeed = rotationSpeed_;
    particle.fadeInTime = fadeInTime_;
    if (!colors_.empty())
        particle.mesh.tint = At(colors_, Random());
    // The alpha starts at 0 and climbs to the tint's own: 0.8 over 2 seconds is a rate of 0.4.
    // Fading runs at the same time, so the rate must not be below fadeSpeed, or the alpha turns
    // negative at the first update and the particle is hidden.
    if (fadeInTime_ != 0.0f) {
        particle.fadeInRate = particle.mesh.tint.w / fadeInTime_;
        particle.mesh.tint.w = 0.0f;
    }
    if (!otherDrawOrders_.empty())
        particle.mesh.SetDrawOrder(PickFrom(otherDrawOrders_));
    particle.Show();
}

void ParticleSystemC::Turn_On()
{
    turnedOn_ = true;
    // Lifts the spawn limit, so free records are refilled for as long as the system is on.
    fireOnce_ = false;
}

void ParticleSystemC::Fire_Once()
{
    SetDisabled(false);
    // Lets a system that has fireOnce_ set spawn another pool's worth.
    spawnedCount_ = 0;
    turnedOn_ = true;
}

void ParticleSystemC::Reactivate()
{
    Turn_On();
    SetDisabled(false);
}

void ParticleSystemC::StopAndWatch(bool* flag)
{
    fireOnce_ = true;
    // A full count together with fireOnce_ blocks every further spawn, while live particles run to
    // their end in Update.
    spawnedCount_ = static_cast<int>(particles_.size());
    watcher_ = flag;
}

void ParticleSystemC::HideAllParticles()
{
    for (Particle& particle : particles_)
        particle.Hide();
}

size_t ParticleSystemC::AliveCount() const
{
    return static_cast<size_t>(
        std::count_if(particles_.begin(), particles_.end(), [](const Particle& p) { return !p.IsHidden(); }));
}
