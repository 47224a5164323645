/*
 * Ties the configuration members to named fields and moves them between memory and the XML file.
 * The constructor registers the fields, Load fills them and the nested editor record, and Save
 * writes both back. Load sets fileRead_ once it has found a root element, and Save refuses to
 * write without it. The live keys exist twice, as a member and as a saved copy in the field table;
 * Apply copies from the table to the member, so a change made to the member alone does not last.
 */
#include "core/ConfigData.h"

#include <tinyxml2.h>

#include <cstring>

#include "core/FatalError.h"
#include "core/Model.h"
#include "events/Event.h"
#include "world/Component.h"
#include "world/FieldGroups.h"
#include "world/ReadingFile.h"
#include "world/XmlError.h"
#include "world/XmlFile.h"

namespace {

constexpr int kError = 1;
constexpr int kWarning = 2;

bool IsGroupName(const char* name) {
    for (const char* group : kFieldGroupNames) {
        if (std::strcmp(group, name) == 0) {
            return true;
        }
    }
    return std::strcmp(name, kObjectIdGroupName) == 0;
}

// Children of a record's element that are neither field groups nor the named nested record.
void NoteUnknownGroups(const tinyxml2::XMLElement& record, const char* nested, FieldReadIssues& issues) {
    // Only reports: a misspelt group would otherwise be skipped without a trace. nested may be
    // null when the record has no inner record.
    for (const tinyxml2::XMLElement* child = record.FirstChildElement(); child; child = child->NextSiblingElement()) {
        if (!IsGroupName(child->Name()) && (!nested || std::strcmp(child->Name(), nested) != 0)) {
            issues.push_back(std::string("element \"") + child->Name() + "\" is no field group: ignored");
        }
    }
}

// Returns a reference, so callers can read the saved copy or assign to it. The member must have
// been registered with AddField, as the lookup result is used unchecked.
template <typename Field, typename Member>
auto& SavedCopyOf(std::vector<Field>& fields, const Member& member) {
    return FindFieldOf(fields, member)->cache;
}

} // namespace

ConfigData::ConfigData(std::string filePath) : filePath_(std::move(filePath)) {
    // Fields are registered by member address and must match the member's type, since the saved
    // copies are looked up in a list per type. The defaults are already in place from the member
    // initialisers.
    AddField("WindowWidth", &windowWidth, "");
    AddField("WindowHeight", &windowHeight, "");
    AddField("FadeSpeed", &fadeSpeed, "");
    AddField("NumberOfHistoryElements", &numberOfHistoryElements, "");
    AddField("FullScreen", &fullScreen, "");
    AddField("ScalableFullScreen", &scalableFullScreen, "");
    AddField("LoadingScreen", &loadingScreen, "Show the loading screen when loading obejcts.");
    AddField("PrefabDirectory", &prefabDirectory, "");
    AddField("PlaybackDirectory", &playbackDirectory, "");
    AddField("LayerDirectory", &layerDirectory, "");
    AddField("LetterInterval", &letterInterval, "");
    AddField("Fadeout", &fadeout, "");
    AddField("EditorZoom", &editorZoom, "");
    AddField("GameCamOffset", &gameCamOffset, "");
    AddField("CameraSpeed", &cameraSpeed, "");
    AddField("LogicDistance", &logicDistance,
             "When an object is outside this distance, logic and physics will not be updated.");
    // Saved copies start as the defaults, so that applying them before any load changes nothing.
    Pull();
}

// Defined here, where Component and Event are complete types, as the unique_ptr members need them
// to delete what they own.
ConfigData::~ConfigData() = default;

// These are plain pointers into objects owned elsewhere, so they must be cleared before their
// target is destroyed.
void ConfigData::ClearPickTargets() {
    positionPickTarget = nullptr;
    positionPickRelative = false;
    entityIdPickTarget = nullptr;
}

void ConfigData::SetClipboardComponent(std::unique_ptr<Component> component) {
    clipboardComponent_ = std::move(component);
}

void ConfigData::SetContextComponent(std::unique_ptr<Component> component) {
    contextComponent_ = std::move(component);
}

void ConfigData::Load() {
    Logger& log = Model::Instance()->GetLogger();
    const ReadingFile reading(filePath_);
    tinyxml2::XMLDocument document(true, tinyxml2::PRESERVE_WHITESPACE);
    const tinyxml2::XMLError result = document.LoadFile(filePath_.c_str());
    if (result == tinyxml2::XML_ERROR_EMPTY_DOCUMENT) {
        log.Log(true, kError, "XML no root");
        FatalError("Invalid Config file!");
    }
    if (result == tinyxml2::XML_ERROR_FILE_NOT_FOUND || result == tinyxml2::XML_ERROR_FILE_COULD_NOT_BE_OPENED ||
        result == tinyxml2::XML_ERROR_FILE_READ_ERROR) {
        log.Log(true, kError, "Error loading xml: ", DescribeXmlError(document));
        FatalError("Could not find Config file!");
    }
    // Returns with fileRead_ still false, so Save will not replace a file that the user may yet
    // repair by hand.
    if (result != tinyxml2::XML_SUCCESS) {
        log.Log(true, kError, "Config file " + filePath_ + " is not well-formed: ", DescribeXmlError(document),
                "; the defaults are used and the file is left as it is.");
        return;
    }
    // The first element is the root: a declaration or comment before it is no reason to lose the file.
    const tinyxml2::XMLElement* root = document.FirstChildElement();
    if (!root) {
        log.Log(true, kError, "XML no root");
        FatalError("Invalid Config file!");
    }
    // Set before the check for a configuration element: a file with an empty root counts as read
    // and may be overwritten at shutdown.
    fileRead_ = true;
    const tinyxml2::XMLElement* config = root->FirstChildElement();
    if (!config) {
        log.Log(true, kWarning, "Config file " + filePath_ + " holds no configuration; the defaults are used.");
        return;
    }
    FieldReadIssues issues;
    Serializable::Load(config, &issues);
    // "PrivateMembers" is passed as the nested record so that it is not reported as unknown; its
    // own children are checked separately below.
    NoteUnknownGroups(*config, "PrivateMembers", issues);
    if (const tinyxml2::XMLElement* editorPart = config->FirstChildElement("PrivateMembers")) {
        privateMembers.Load(editorPart, &issues);
        NoteUnknownGroups(*editorPart, nullptr, issues);
    }
    LogReadIssues(issues);
}

void ConfigData::LogReadIssues(const FieldReadIssues& issues) const {
    for (const std::string& issue : issues) {
        Model::Instance()->GetLogger().Log(true, kWarning, "Config file " + filePath_ + ": " + issue);
    }
}

bool ConfigData::Save() {
    Logger& log = Model::Instance()->GetLogger();
    privateMembers.Pull();
    // Covers a malformed file as well as a Save without any Load before it.
    if (!fileRead_) {
        log.Log(true, kError, "Config file " + filePath_ + " was not read at start-up; it is not overwritten.");
        return false;
    }
    // Nests Root, Config and PrivateMembers just as Load walks them: the first child of the root,
    // then the named element inside it.
    tinyxml2::XMLDocument document;
    tinyxml2::XMLElement* root = document.NewElement("Root");
    document.InsertFirstChild(root);
    tinyxml2::XMLElement* config = document.NewElement("Config");
    Serializable::Save(document, config);
    tinyxml2::XMLElement* editorPart = document.NewElement("PrivateMembers");
    privateMembers.Save(document, editorPart);
    config->InsertEndChild(editorPart);
    root->InsertEndChild(config);
    std::string why;
    if (!SaveXmlDocument(document, filePath_, &why)) {
        log.Alert("Could not save config file " + filePath_ + " (" + why + "): the settings of this run are lost.");
        return false;
    }
    return true;
}

std::optional<bool> ConfigData::Apply() {
    fullScreen = SavedCopyOf(GetFields().bools, fullScreen);
    loadingScreen = SavedCopyOf(GetFields().bools, loadingScreen);
    cameraSpeed = SavedCopyOf(GetFields().floats, cameraSpeed);
    // Answers only on a change: after a toggle from false to true, the first call returns true and
    // the next returns nothing.
    if (fullScreen == appliedFullScreen) {
        return std::nullopt;
    }
    appliedFullScreen = fullScreen;
    return fullScreen;
}

void ConfigData::ToggleFullScreen() {
    fullScreen = !fullScreen;
    // Without this, the next Apply would copy the old value back and undo the toggle.
    SavedCopyOf(GetFields().bools, fullScreen) = fullScreen;
}
