/*
 * Registers the address of each editor setting under its saved name, so the base class can reach
 * the members by name.
 */
#include "core/PrivateConfig.h"

PrivateConfig::PrivateConfig() {
    AddField("ShowConsole", &showConsole, "");
    AddField("HelpInfo", &helpInfo, "");
    AddField("ShowCollisionTable", &showCollisionTable, "");
    AddField("ShowPrefab", &showPrefab, "");
    AddField("ShowProperties", &showProperties, "");
    AddField("ShowHistory", &showHistory, "");
    AddField("ShowHierarchy", &showHierarchy, "");
    AddField("ShowResource", &showResource, "");
    AddField("DefaultDirectory", &defaultDirectory, "");
    // Must follow the AddField calls, which register the fields.
    Pull();
}

PrivateConfig::~PrivateConfig() = default;
