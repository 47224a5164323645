/*
 * Plays a sequence of logos on a single mesh, driven by a stack of step numbers. Update fades the
 * current logo and moves on when its angle runs out, while HandleEvents can move on early once the
 * skip delay has passed. Both go through Advance, which pops a step and lets NextStep set up the
 * next logo or change to the menu.
 */
#include "world/SplashScreen.h"

#include <cmath>

#include "core/GameStateManager.h"
#include "core/Model.h"
#include "render/Graphics.h"
#include "world/MenuScene.h"

namespace {

struct SplashPicture {
    int step;
    const char* texture;
    Vector2D scale;
};

const SplashPicture kPictures[] = {
    {1, "Sprites/SplashScreen/moravel_logo.png", {50.0f, 15.0f}},
    {2, "Sprites/SplashScreen/teamlogo.png", {42.05f, 32.16f}},
    {3, "Sprites/SplashScreen/controller_logo.png", {42.05f, 33.05f}},
};

constexpr int kPadKeyRange = 16;

} // namespace

SplashScreen::SplashScreen() : logo_(1.0f, 1.0f, "") {
    logo_.SetScale(logoScale_);
    logo_.drawOrder = 1;
}

void SplashScreen::NextStep(GameStateManager* manager) {
    const int step = CurrentStep();
    if (step == 0) {
        if (manager != nullptr) {
            manager->ChangeState(std::make_unique<MenuScene>());
        }
        return;
    }
    for (const SplashPicture& picture : kPictures) {
        if (picture.step != step) {
            continue;
        }
        // Step 1 keeps the scale the constructor already applied, which equals its table entry.
        if (step != 1) {
            logoScale_ = picture.scale;
            scaleChanged_ = true;
        }
        logo_.SetTexture(picture.texture);
    }
    angle_ = kStartAngle;
    alpha_ = 1.0f;
    skipAllowed_ = false;
    skipCountdown_ = kSkipDelay;
    if (scaleChanged_) {
        logo_.SetScale(logoScale_);
        scaleChanged_ = false;
    }
}

void SplashScreen::Init() {
    // Steps are taken from the back, so the logos run 1, 2, 3 and the 0 comes last. The null
    // manager is fine here because step 1 never reaches the state change.
    steps_ = {0, 3, 2, 1};
    NextStep(nullptr);
    angle_ = kStartAngle;
    alpha_ = std::sin(angle_);
    Model::Instance()->GetInput().SetCursorVisible(false);
    if (Graphics* graphics = Graphics::Current()) {
        graphics->AddToView(&logo_);
    }
}

void SplashScreen::Advance(GameStateManager& manager) {
    if (!steps_.empty()) {
        steps_.pop_back();
    }
    NextStep(&manager);
}

void SplashScreen::Update(GameStateManager& manager) {
    const float dt = Model::Instance()->GetDeltaTime();
    // The angle falls from pi to 0, so its sine rises from 0 to 1 and back. At pi/6 per second,
    // alpha peaks after 3 s and the logo is gone after 6 s.
    if (!(angle_ < 0.0f)) {
        angle_ -= dt * kFadeSpeed;
        alpha_ = std::sin(angle_);
        logo_.tint.w = alpha_;
    } else {
        Advance(manager);
    }
    if (!(skipCountdown_ < 0.0f) && !skipAllowed_) {
        skipCountdown_ -= dt;
    }
    if (skipCountdown_ < 0.0f) {
        skipAllowed_ = true;
    }
}

bool SplashScreen::KeySkips() const {
    Input& input = Model::Instance()->GetInput();
    // With a pad connected only key codes 0 to 15 are polled; PadSkips covers its buttons.
    const int keys = input.IsGamePadConnected() ? kPadKeyRange : Input::KeyCount;
    for (int key = 0; key < keys; ++key) {
        if (input.IsEdgeGateOpen() && input.IsKeyTriggered(key) && CurrentStep() != 1) {
            return true;
        }
    }
    return false;
}

bool SplashScreen::PadSkips() const {
    Input& input = Model::Instance()->GetInput();
    if (!input.IsGamePadConnected()) {
        return false;
    }
    for (int button = 0; button < GamePadXbox::ButtonCount; ++button) {
        if (input.IsEdgeGateOpen() && input.IsPadButtonPressed(button) && CurrentStep() != 1) {
            return true;
        }
    }
    return false;
}

void SplashScreen::HandleEvents(GameStateManager& manager) {
    if (skipAllowed_ && (KeySkips() || PadSkips())) {
        Advance(manager);
    }
}

void SplashScreen::Cleanup() {
    if (Graphics* graphics = Graphics::Current()) {
        // The view was given a pointer to this member mesh, so it is withdrawn before the state
        // goes away.
        graphics->RemoveFromView(&logo_);
    }
    logo_.ClearTexture();
    steps_.clear();
    Model::Instance()->GetInput().SetCursorVisible(true);
}

void SplashScreen::Draw(GameStateManager&) {
    if (Graphics* graphics = Graphics::Current()) {
        graphics->DrawAllViews();
    }
}
