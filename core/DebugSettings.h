#pragma once

// Debug switches of the engine object and the per-second timing figures the performance window samples.
struct DebugSettings {
    bool editorMode = false;
    bool debuggingLines = false;
    bool quadTreeLayout = false;
    bool debugShapes = false;
    bool aiInfo = false;
    // Milliseconds per second, in this order.
    float gfxTime = 0.0f;
    float inputTime = 0.0f;
    float logicTime = 0.0f;
    float audioTime = 0.0f;
    float physicsTime = 0.0f;
    float idleTime = 0.0f;
    float secondsCounter = 0.0f;
    float lastSample = 0.0f;
};
