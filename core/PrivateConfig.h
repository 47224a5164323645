#pragma once

#include <string>

#include "world/Serializable.h"

// The editor's part of the configuration: which editor windows are open and the level to start with.
class PrivateConfig : public Serializable {
public:
    PrivateConfig();
    ~PrivateConfig() override;

    bool showConsole = false;
    bool helpInfo = false;
    bool showCollisionTable = false;
    bool showPrefab = false;
    bool showProperties = false;
    bool showHistory = true;
    bool showHierarchy = false;
    bool showResource = false;
    std::string defaultDirectory = "SaveFile/Level0.xml";
};
