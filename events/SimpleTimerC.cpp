#include "events/SimpleTimerC.h"

#include "core/Random.h"
#include "world/Entity.h"
#include "world/EntityList.h"
#include "world/TransformC.h"

namespace {

// Within half a world unit along x.
constexpr float kNearSquaredX = 0.25f;
// A quarter of one tile's area: practically never reached, so the timer pauses after each step.
constexpr float kStaySquaredDistance = 0.25f * 0.01459f * 0.025f;

} // namespace

SimpleTimerC::SimpleTimerC() {
    AddField("Active", &Active, "");
    AddField("TimerCooldown", &TimerCooldown, "");
    AddField("Times_To_Play", &Times_To_Play, "If it is 0, it plays indefinitely.");
    AddField("Events", &Events, "");
    AddField("Interval_Rand", &Interval_Rand, "");
    AddFunction("Activate_Timer", &SimpleTimerC::Activate_Timer);
    AddFunction("Deactivate_Timer", &SimpleTimerC::Deactivate_Timer);
}

SimpleTimerC::~SimpleTimerC() = default;

// The timer stays expired (stopped at its duration), so that the next step counts the run and
// re-arms it with a new random interval instead of resuming the old one.
void SimpleTimerC::Run() { RunEvents(Events); }

void SimpleTimerC::Rearm(float duration) {
    interval_ = TimerCooldown;
    timer_.Set(duration, [this] { Run(); });
    timer_.Start();
}

void SimpleTimerC::Initialize() {
    played_ = 0;
    timer_.Set(interval_, [this] { Run(); });
    timer_.Start();
}

void SimpleTimerC::Update(float dt) {
    const EntityList* list = GetEntityList();
    const Entity* player = list != nullptr ? list->GetPlayer() : nullptr;
    if (!Active || player == nullptr || GetOwner() == nullptr) {
        return;
    }
    const Vector2D d = player->GetTransform().position - GetOwner()->GetTransform().position;
    if (d.x * d.x < kNearSquaredX) {
        if (firstApproach_) {
            timer_.Trigger();
            firstApproach_ = false;
        } else {
            timer_.Resume();
        }
        ticking_ = true;
    }
    if (!ticking_) {
        return;
    }
    if (!timer_.IsRunning()) {
        ++played_;
        if (Times_To_Play == 0 || played_ < Times_To_Play) {
            timer_.Stop();
            Rearm(TimerCooldown - Interval_Rand / 2.0f + RandomFloat(0.0f, 1.0f) * Interval_Rand);
        } else {
            played_ = 0;
            Active = false;
        }
    }
    if (TimerCooldown != interval_) {
        Rearm(TimerCooldown);
    }
    if (!GetOwner()->HasEvents()) {
        timer_.Tick(dt);
    }
    if (d.x * d.x + d.y * d.y > kStaySquaredDistance) {
        ticking_ = false;
        timer_.Pause();
    }
}
