#pragma once

#include "PlayerTestLevel.h"

#include "render/Camera.h"
#include "render/Graphics.h"
#include "support/RenderFixture.h"

namespace player_test {

// The player's level with a renderer, so that what the level shows is in its view.
class PlayerLevelOnScreen : public PlayerLevel {
protected:
    PlayerLevelOnScreen() : graphics(scene.host) {
        graphics.SetCurrentView(0);
        graphics.SetCamera(&camera);
    }
    ~PlayerLevelOnScreen() override { list.reset(); }

    RenderScene scene;
    Graphics graphics;
    Camera camera;
};

} // namespace player_test
