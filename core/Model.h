#pragma once

#include "audio/Audio.h"
#include "core/ConfigData.h"
#include "core/DebugSettings.h"
#include "core/Input.h"
#include "core/Logger.h"
#include "core/Window.h"

#include <string>

// The engine object: owner of every engine service, reached everywhere through Model::Instance.
class Model {
public:
    // Creates the engine object on first use (its address is visible before its members are built).
    static Model* Instance();
    // Destroys the engine object and forgets it.
    static void Destroy();

    Model(const Model&) = delete;
    Model& operator=(const Model&) = delete;

    Logger& GetLogger() { return logger_; }
    DebugSettings& GetDebugSettings() { return debugSettings_; }
    Input& GetInput() { return input_; }
    Audio& GetAudio() { return audio_; }
    Window& GetWindow() { return window_; }
    ConfigData& GetConfig() { return config_; }

private:
    Model();
    ~Model();

    static Model* instance_;

    DebugSettings debugSettings_;
    std::string windowTitle_ = "Kestrune_Window";
    Logger logger_;
    Input input_;
    Audio audio_;
    Window window_;
    ConfigData config_;
};
