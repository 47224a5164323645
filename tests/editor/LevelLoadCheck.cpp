/*
 * Loads a level text into an entity list of its own and reports how many entities came out and
 * which errors were logged.
 */
#include "editor/LevelLoadCheck.h"

#include <tinyxml2.h>

#include "support/LogCapture.h"
#include "world/EntityList.h"

LevelLoadReport LoadLikeTheGame(const std::string& levelText) {
    LevelLoadReport report;
    tinyxml2::XMLDocument document;
    if (document.Parse(levelText.c_str()) != tinyxml2::XML_SUCCESS) {
        report.errors.push_back("the level text does not parse");
        return report;
    }
    // Made before the list and read after SetupComponents, so errors from loading and from setup
    // both count.
    const LogCapture log;
    EntityList list;
    list.SetLevelName("SaveFile/LevelLoadCheck.xml");
    list.LoadLevel(document);
    list.SetupComponents();
    report.entities = list.GetEntities().size();
    report.errors = log.ErrorLines();
    return report;
}
