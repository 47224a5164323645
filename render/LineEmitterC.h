#pragma once

#include <vector>

#include "core/Vector2D.h"
#include "core/Vector4.h"
#include "render/EmitterLine.h"
#include "world/Component.h"

class TransformC;

// Moving lines with fading tails drawn as debug lines, from a fixed pool: each flies with its
// own velocity or follows the entity's visit points, (999, 999) being a random point on the way.
class LineEmitterC final : public Component {
public:
    static constexpr ComponentType kType = ComponentTypes::LineEmitter;

    LineEmitterC();

    void Initialize() override;
    void Update(float dt) override;
    void DebugDraw() override;

    void Toggle_Emitter(bool on);
    void Fire_Once();
    void Set_Relative_Final_Line_Pos(Vector2D position);
    void Remove_Visit_Points() { visitPoints_.clear(); }
    // The last visit point at a world position.
    void SetFinalLinePos(const Vector2D& world);
    void ResetLines();
    // *flag is set once a burst has completely finished.
    void SetWatcher(bool* flag) { watcher_ = flag; }

    const std::vector<EmitterLine>& GetLines() const { return lines_; }
    const Vector2D& GetOffset() const { return offset_; }

private:
    void SpawnLine(EmitterLine& line);
    void BuildPath(EmitterLine& line) const;

    TransformC* transform_ = nullptr;
    Vector2D speed_;
    Vector2D acceleration_;
    Vector2D speedRandomness_{0.05f, 0.05f};
    float lifetime_ = 0.0f;
    float trailSmoothness_ = 0.0f;
    float lineWidth_ = 0.5f;
    float spawnInterval_ = 0.0f;
    float spawnTimer_ = 0.0f;
    int amount_ = 25;
    int trailLength_ = 20;
    int spawnedCount_ = 0;
    bool fireOnce_ = false;
    bool turnedOn_ = true;
    Vector2D emitterSize_;
    std::vector<Vector4> lineColors_;
    Vector2D pointRandomness_;
    std::vector<Vector2D> visitPoints_;
    std::vector<EmitterLine> lines_;
    bool* watcher_ = nullptr;
    Vector2D offset_;
};
