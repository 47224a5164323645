#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/PrivateConfig.h"
#include "core/Vector2D.h"
#include "world/Serializable.h"

class Component;
class Event;

// The engine's configuration, kept in "SaveFile/Config.xml": read once at start-up, its live keys
// (FullScreen, LoadingScreen, CameraSpeed) applied from their saved copies every frame, saved at
// shutdown. Directory keys keep their spelling; paths are resolved where they are used.
class ConfigData : public Serializable {
public:
    explicit ConfigData(std::string filePath = "SaveFile/Config.xml");
    ~ConfigData() override;

    // Reads the file into both records. A missing or empty file ends the process through the
    // fatal exit; a file that is not well-formed XML is logged and the defaults are kept. Keys
    // that do not read are logged and keep their defaults.
    void Load();
    // Writes both records, the editor part pulled first. Only a file that Load has read is
    // overwritten, so that the defaults never silently replace it. False (and logged) when not written.
    bool Save();
    // Live keys := their saved copies. When FullScreen differs from the state last applied, it
    // becomes the applied state and is returned for the window's borderless full screen.
    std::optional<bool> Apply();
    // Alt+Enter: inverts FullScreen in the member and its saved copy.
    void ToggleFullScreen();

    const std::string& GetFilePath() const { return filePath_; }
    // False when the file could not be read: the settings of this run are not saved over it.
    bool IsSavedAtShutdown() const { return fileRead_; }

    // Disarms the position pick and the entity-id pick, for when what they point into goes away.
    void ClearPickTargets();
    // The field editors' event clipboard: owned copies, kept until replaced or the configuration goes.
    std::vector<std::unique_ptr<Event>>& GetEventClipboard() { return eventClipboard_; }
    // The editor's copied component and the component its context menu works on: owned copies,
    // null when none; setting one deletes the one held before.
    Component* GetClipboardComponent() const { return clipboardComponent_.get(); }
    void SetClipboardComponent(std::unique_ptr<Component> component);
    Component* GetContextComponent() const { return contextComponent_.get(); }
    void SetContextComponent(std::unique_ptr<Component> component);

    int windowWidth = 1366;
    int windowHeight = 800;
    int fadeSpeed = 180;
    int numberOfHistoryElements = 10;
    bool fullScreen = false;
    bool scalableFullScreen = false;
    bool loadingScreen = false;
    std::string prefabDirectory = "Savefile/Prefabs/";
    std::string playbackDirectory = "Savefile/Playbacks/";
    std::string layerDirectory = "Savefile/EditorLayers.xml";
    float letterInterval = 0.05f;
    float fadeout = 0.6f;
    float editorZoom = 1.0f;
    float gameCamOffset = 0.03f;
    float cameraSpeed = 0.04f;
    Vector2D logicDistance{0.5f, 0.5f};

    // Not saved.
    bool appliedFullScreen = false;
    Vector2D* positionPickTarget = nullptr;
    bool positionPickRelative = false;
    int* entityIdPickTarget = nullptr;
    PrivateConfig privateMembers;

private:
    void LogReadIssues(const FieldReadIssues& issues) const;

    std::string filePath_;
    bool fileRead_ = false;
    std::vector<std::unique_ptr<Event>> eventClipboard_;
    std::unique_ptr<Component> clipboardComponent_;
    std::unique_ptr<Component> contextComponent_;
};
