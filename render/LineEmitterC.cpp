/*
 * Emits moving lines from a pool whose size Initialize fixes. Each Update advances the spawn
 * timer, starts idle lines when it is due and moves the others, handing them the debug drawer.
 * SpawnLine copies the emitter's settings into a line and builds its path, so later changes to the
 * settings reach only lines spawned afterwards. spawnedCount_ limits a burst and, together with a
 * pool that is idle throughout, tells when the watcher's flag is set.
 */
#include "render/LineEmitterC.h"

#include <algorithm>

#include "core/Random.h"
#include "render/CurrentCamera.h"
#include "render/Graphics.h"
#include "world/TransformC.h"

namespace {

constexpr float kRandomPoint = 999.0f;

float Random() { return RandomFloat(0.0f, 1.0f); }

// Exact comparison is enough, because 999 is representable as a float; both coordinates have to
// match.
bool IsRandomPoint(const Vector2D& p) { return p.x == kRandomPoint && p.y == kRandomPoint; }

} // namespace

LineEmitterC::LineEmitterC()
{
    AddField("Speed", &speed_, "");
    AddField("Acceleration", &acceleration_, "");
    AddField("Speed_Randomness", &speedRandomness_, "");
    AddField("LifeTime", &lifetime_, "");
    AddField("Spawn_Interval", &spawnInterval_, "");
    AddField("Amount", &amount_, "");
    AddField("Fire_Once", &fireOnce_, "");
    AddField("Emitter_Size", &emitterSize_, "");
    AddField("Turned_On", &turnedOn_, "");
    AddField("Trail_Smoothness", &trailSmoothness_, "");
    AddField("Trail_Length", &trailLength_, "");
    AddField("Line_Width", &lineWidth_, "");
    AddField("Line_Colors", &lineColors_, "");
    AddField("Offset", &offset_, "");
    AddField("Point_Rand", &pointRandomness_, "Randomness variation in Visit_Points.");
    AddField("Visit_Points", &visitPoints_,
             "{999, 999} means random, based on Point_Rand. Relative to entity position.");
    AddFunction("Toggle_Emitter", &LineEmitterC::Toggle_Emitter);
    AddFunction("Fire_Once", &LineEmitterC::Fire_Once);
    AddFunction("Set_Relative_Final_Line_Pos", &LineEmitterC::Set_Relative_Final_Line_Pos);
    AddFunction("Remove_Visit_Points", &LineEmitterC::Remove_Visit_Points);
    AddLink(&transform_, true);
}

void LineEmitterC::Initialize()
{
    spawnedCount_ = 0;
    // A negative amount gives an empty pool instead of a huge unsigned size.
    lines_.resize(static_cast<size_t>(std::max(amount_, 0)));
    spawnTimer_ = 0.0f;
    for (EmitterLine& line : lines_)
        line.finished = false;
}

void LineEmitterC::DebugDraw() { Update(FrameDeltaTime()); }

void LineEmitterC::Update(float dt)
{
    // Returns before the timer and the lines are touched, so a distant emitter stands still and
    // resumes where it stopped.
    if (IsDisabled() || (transform_ && IsFarFromCamera(transform_->position)))
        return;
    spawnTimer_ += dt;
    if (!turnedOn_)
        return;
    ::DebugDraw* drawer = Graphics::Current() ? &Graphics::Current()->GetDebugDraw() : nullptr;
    int poolSize = static_cast<int>(lines_.size());
    bool noneActive = true;
    for (EmitterLine& line : lines_) {
        if (line.idle) {
            // Resetting the timer lets one line start per interval, but an interval of 0 is always
            // due, so all idle lines start in the same frame. In burst mode spawning ends after
            // one pool's worth.
            if (spawnTimer_ >= spawnInterval_ && !(fireOnce_ && spawnedCount_ >= poolSize)) {
                SpawnLine(line);
                ++spawnedCount_;
                spawnTimer_ = 0.0f;
                // A line that has just set out has not finished the burst.
                noneActive = false;
            }
            continue;
        }
        noneActive = false;
        line.Update(dt, drawer);
    }
    // The pointer is dropped after the flag is set, so it is written once per SetWatcher. The flag
    // belongs to the caller and has to outlive the wait.
    if (noneActive && watcher_ && spawnedCount_ == poolSize) {
        *watcher_ = true;
        watcher_ = nullptr;
    }
}

void LineEmitterC::SpawnLine(EmitterLine& line)
{
    Vector2D origin = (transform_ ? transform_->position : Vector2D()) + offset_;
    // Centred on the origin: an emitter size of 4 spreads the start from -2 to 2.
    line.position = origin + Vector2D(emitterSize_.x * Random() - emitterSize_.x / 2.0f,
                                      emitterSize_.y * Random() - emitterSize_.y / 2.0f);
    line.lifetime = lifetime_;
    // The randomness is the full width of the spread, so 0.05 varies the speed by at most 0.025
    // either way.
    line.velocity =
        speed_ + Vector2D(speedRandomness_.x * (Random() - 0.5f), speedRandomness_.y * (Random() - 0.5f));
    line.trailLength = trailLength_;
    line.smoothness = trailSmoothness_;
    line.width = lineWidth_;
    line.trailTimer = 0.0f;
    line.acceleration = acceleration_;
    if (!lineColors_.empty()) {
        size_t index = static_cast<size_t>(Random() * static_cast<float>(lineColors_.size()));
        // With three colours, 0.7 picks index 2; a random value of exactly 1 would give 3, which
        // the clamp brings back to 2.
        line.colour = lineColors_[std::min(index, lineColors_.size() - 1)];
    }
    BuildPath(line);
    line.pathIndex = -1;
    line.trail.clear();
    line.finished = false;
    line.idle = false;
}

// Turns the visit points into world positions, starting from line.position, which therefore has to
// be set first. Random entries wait until the next fixed point is known and are then spread evenly
// before it: two of them between (0, 0) and (9, 0) give steps = 3 and land at (3, 0) and (6, 0),
// each shifted by up to half of pointRandomness_.
void LineEmitterC::BuildPath(EmitterLine& line) const
{
    // offset_ is left out: it moves where lines start, not the points they visit.
    Vector2D base = transform_ ? transform_->position : Vector2D();
    line.path.clear();
    Vector2D previous = line.position;
    int lastFixed = -1;
    for (size_t i = 0; i < visitPoints_.size(); ++i) {
        if (IsRandomPoint(visitPoints_[i]))
            continue;
        Vector2D fixed = visitPoints_[i] + base;
        int steps = static_cast<int>(i) - lastFixed;
        for (int k = 1; k < steps; ++k) {
            Vector2D along = previous + (fixed - previous) * (static_cast<float>(k) / static_cast<float>(steps));
            line.path.push_back(along + Vector2D((Random() - 0.5f) * pointRandomness_.x,
                                                 (Random() - 0.5f) * pointRandomness_.y));
        }
        line.path.push_back(fixed);
        previous = fixed;
        lastFixed = static_cast<int>(i);
    }
    // Random points after the last fixed one have nothing to lie between: they are left out.
}

void LineEmitterC::Toggle_Emitter(bool on)
{
    if (on) {
        fireOnce_ = false;
        turnedOn_ = true;
    } else {
        // turnedOn_ stays set, because Update returns early without it and lines in flight would
        // freeze. Spawning ends once spawnedCount_ has reached the pool size.
        fireOnce_ = true;
    }
}

void LineEmitterC::Fire_Once()
{
    SetDisabled(false);
    // Lets a burst spawn a full pool again. fireOnce_ is left as it is, so an emitter in
    // continuous mode keeps emitting.
    spawnedCount_ = 0;
    turnedOn_ = true;
}

void LineEmitterC::Set_Relative_Final_Line_Pos(Vector2D position)
{
    if (!visitPoints_.empty())
        visitPoints_.back() = position;
}

void LineEmitterC::SetFinalLinePos(const Vector2D& world)
{
    // Undoes the base that BuildPath adds: with the entity at (10, 5), world (12, 5) is stored as
    // (2, 0).
    Set_Relative_Final_Line_Pos(world - (transform_ ? transform_->position : Vector2D()));
}

void LineEmitterC::ResetLines()
{
    // Frees every slot for respawning but keeps spawnedCount_, so a finished burst does not start
    // over.
    for (EmitterLine& line : lines_)
        line.idle = true;
}
