/*
 * Keeps the state table, delayed callbacks, debug label and timeout of an enemy whose derived
 * class supplies Reset and the transitions. The derived class fills the table with SetStates and
 * then calls Update each frame. Timers run first there, so a state set by their callbacks already
 * shows in the label and is the one the watchdog judges.
 */
#include "ai/SkeletonAI.h"

#include <algorithm>
#include <utility>

#include "core/Color.h"
#include "core/Model.h"
#include "core/ScreenMapping.h"
#include "render/CurrentCamera.h"
#include "render/Font.h"
#include "render/Graphics.h"

namespace {

const Vector2D kLabelStartPixel(9999.0f, 9999.0f);
const Vector2D kLabelHiddenPixel(999.0f, 999.0f);
constexpr float kLabelScale = 0.1f;

} // namespace

SkeletonAI::SkeletonAI()
{
    // Without a renderer labelFont_ stays null, and the label code checks for that. The text
    // starts far off and is moved by PlaceLabel.
    if (Graphics* graphics = Graphics::Current()) {
        labelFont_ = graphics->GetFont(labelFontPath_);
        labelTextId_ = labelFont_->AddText("hello", kLabelStartPixel, kLabelScale);
    }
}

SkeletonAI::~SkeletonAI()
{
    if (labelFont_)
        labelFont_->RemoveText(labelTextId_);
}

void SkeletonAI::SetStates(const EnumTable& table)
{
    std::vector<EnumEntry> entries = table.Entries();
    // currentState_ indexes states_ directly, so sorting by id makes index and id agree, provided
    // the ids run from 0 without gaps.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const EnumEntry& a, const EnumEntry& b) { return a.id < b.id; });
    for (const EnumEntry& entry : entries)
        states_.push_back(AIStateEntry{entry.name, true});
    currentState_ = 0;
}

const std::string& SkeletonAI::CurrentStateName() const
{
    // Static, because the function returns a reference that must outlive the call.
    static const std::string none;
    if (currentState_ < 0 || currentState_ >= static_cast<int>(states_.size()))
        return none;
    return states_[currentState_].name;
}

const TextEntry* SkeletonAI::Label() const
{
    return labelFont_ ? &labelFont_->GetText(labelTextId_) : nullptr;
}

void SkeletonAI::Update(float dt, const Vector2D& position)
{
    TickOneShotTimers(dt);
    PlaceLabel(position);
    Watch(dt);
}

void SkeletonAI::AddOneShotTimer(float duration, Timer::Callback callback)
{
    oneShotTimers_.push_back(std::make_unique<Timer>());
    oneShotTimers_.back()->Set(duration, std::move(callback));
    oneShotTimers_.back()->Start();
}

void SkeletonAI::DisableStateTimeout(const std::string& name)
{
    // Searches the filled table, so SetStates has to come first.
    for (AIStateEntry& state : states_) {
        if (state.name == name) {
            state.timesOut = false;
            return;
        }
    }
    Model::Instance()->GetLogger().Log(true, 1, "No such enum string!");
}

void SkeletonAI::TickOneShotTimers(float dt)
{
    for (auto& timer : oneShotTimers_)
        timer->Tick(dt);
    std::size_t live = oneShotTimers_.size();
    // Finished timers are swapped behind the live ones and cut off by resize. With three timers
    // and the first finished, it trades places with the third, live drops to 2, and index 0 is
    // checked again for the timer that moved in. The order of the timers isn't kept.
    for (std::size_t i = 0; i < live;) {
        if (oneShotTimers_[i]->IsRunning()) {
            ++i;
        } else {
            --live;
            std::swap(oneShotTimers_[i], oneShotTimers_[live]);
        }
    }
    oneShotTimers_.resize(live);
}

void SkeletonAI::PlaceLabel(const Vector2D& position)
{
    if (!labelFont_)
        return;
    TextEntry& label = labelFont_->GetText(labelTextId_);
    if (!Model::Instance()->GetDebugSettings().aiInfo) {
        label.x = kLabelHiddenPixel.x;
        label.y = kLabelHiddenPixel.y;
        return;
    }
    CameraView view;
    const bool hasCamera = CurrentCameraView(view);
    const Vector2D pixel =
        WorldToPixel(position, hasCamera ? &view : nullptr, Graphics::Current()->Host().WindowSize());
    label.text = CurrentStateName();
    label.x = pixel.x;
    label.y = pixel.y;
    label.color = Color(0, 255, 0, 255);
    // The label grows with the view: at zoom 2 the scale is 0.2.
    label.scale = kLabelScale * (hasCamera ? view.zoom : 1.0f);
}

void SkeletonAI::Watch(float dt)
{
    if (currentState_ < 0 || currentState_ >= static_cast<int>(states_.size()) ||
        !states_[currentState_].timesOut)
        return;
    // Time in a state that doesn't time out isn't counted. SetCurrentState leaves the count alone,
    // so it carries over into the new state unless ResetStateTime is called. With timeout_ still
    // 0, any positive dt triggers Reset.
    timeInState_ += dt;
    if (timeInState_ > timeout_) {
        Reset();
        timeInState_ = 0.0f;
    }
}
