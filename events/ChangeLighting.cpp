#include "events/ChangeLighting.h"

#include <algorithm>

#include "core/WarningBox.h"
#include "render/LightC.h"
#include "world/Entity.h"

ChangeLighting::ChangeLighting() : TimedEvent(TimingRule::StepWhileCovered, &Duration) {
    AddField("End_Tint", &End_Tint, "");
    AddField("End_Gradient", &End_Gradient, "");
    AddField("Duration", &Duration, "");
}

void ChangeLighting::Start() {
    light_ = GetOwner() != nullptr ? GetOwner()->GetComponent<LightC>() : nullptr;
    if (light_ == nullptr) {
        SetDone();
        ShowWarningBox("Could not find LightC component!");
        return;
    }
    if (End_Gradient.empty() && light_->GetGradient().empty()) {
        tint_ = light_->GetTint();
        tintStep_ = (End_Tint - tint_) / Duration;
        return;
    }
    PrepareGradient(light_->GetGradient(), light_->GetTint());
}

// The gradient moves colour by colour toward End_Gradient. An empty End_Gradient keeps the light's
// gradient; an empty light gradient starts from the tint; a light gradient of another length is
// read with its last colour repeated (or cut), so that every end colour has a start.
void ChangeLighting::PrepareGradient(const std::vector<Vector4>& lightGradient, const Vector4& lightTint) {
    if (End_Gradient.empty()) {
        End_Gradient = lightGradient;
    }
    gradient_.clear();
    for (std::size_t i = 0; i < End_Gradient.size(); ++i) {
        gradient_.push_back(lightGradient.empty() ? lightTint : lightGradient[std::min(i, lightGradient.size() - 1)]);
    }
    gradientSteps_.clear();
    for (std::size_t i = 0; i < End_Gradient.size(); ++i) {
        gradientSteps_.push_back((End_Gradient[i] - gradient_[i]) / Duration);
    }
}

void ChangeLighting::Step(float dt) {
    if (End_Gradient.empty()) {
        tint_ += tintStep_ * dt;
        light_->Change_Tint(tint_);
        return;
    }
    for (std::size_t i = 0; i < gradient_.size(); ++i) {
        gradient_[i] += gradientSteps_[i] * dt;
    }
    light_->GetGradient() = gradient_;
}

void ChangeLighting::Finish() {
    if (End_Gradient.empty()) {
        light_->Change_Tint(End_Tint);
    } else {
        light_->GetGradient() = End_Gradient;
    }
}
