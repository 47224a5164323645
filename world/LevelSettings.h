#pragma once

#include "core/Vector2D.h"
#include "core/Vector4.h"
#include "world/Serializable.h"

// The level settings a level file keeps under "Windows" > "Prefabs" (the editor's level-settings
// window, read by the game). A setting the file leaves out keeps the value given here before loading.
class LevelSettings : public Serializable {
public:
    LevelSettings();

    float levelZoom = 1.0f;
    Vector2D gridSize{137.0f, 80.0f};
    float brightness = 1.0f;
    int brightnessDrawOrder = 10;
    Vector4 backgroundColor{0.0f, 0.0f, 0.0f, 1.0f};
    Vector2D maxCamera{999.0f, 999.0f};
    Vector2D minCamera{-999.0f, -999.0f};
    Vector2D startCamOffset;
    bool dynamicCamActive = false;
    Vector2D dynamicCamRatio;
};
