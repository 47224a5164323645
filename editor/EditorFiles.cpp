// The editor's level and prefab files: writing them in the format the game reads, and reading levels.
#include <tinyxml2.h>

#include "core/GamePath.h"
#include "core/Model.h"
#include "core/WarningBox.h"
#include "editor/Editor.h"
#include "editor/EditorObject.h"
#include "world/Component.h"
#include "world/ReadingFile.h"
#include "world/XmlFile.h"

namespace {

Logger& Log() { return Model::Instance()->GetLogger(); }

// Tells the log and the screen why a file was not written.
void ReportRefusedPath(const std::string& what, const std::string& path) {
    Log().Log(true, 1, what, " refused: ", path, " is not a path inside the game folder");
    Model::Instance()->PostFloatingText(what + " refused: the path must lie inside the game folder");
}

// The path is resolved here but not checked; SaveLevel and SavePrefab test IsInsideGameFolder
// before calling.
bool WriteDocument(const tinyxml2::XMLDocument& document, const std::string& what, const std::string& path) {
    if (SaveXmlDocument(document, ResolveGamePath(path))) {
        return true;
    }
    Log().Log(true, 1, what, " could not be saved to ", path);
    Model::Instance()->PostFloatingText(what + " could not be saved to " + path);
    return false;
}

// Items are numbered in list order as Item0, Item1 and so on. An empty list still writes its layer
// element. Each mesh is pulled before it is saved, as the window fields are in WriteLevel.
void WriteLayer(tinyxml2::XMLDocument& document, tinyxml2::XMLElement& parent, const char* name,
                std::vector<std::unique_ptr<MeshObject>>& meshes) {
    tinyxml2::XMLElement* layer = document.NewElement(name);
    int counter = 0;
    for (const std::unique_ptr<MeshObject>& mesh : meshes) {
        mesh->Pull();
        tinyxml2::XMLElement* item = document.NewElement(("Item" + std::to_string(counter++)).c_str());
        mesh->Save(document, item);
        layer->InsertEndChild(item);
    }
    parent.InsertEndChild(layer);
}

// The first element, when it is the level root with its decoration layers.
const tinyxml2::XMLElement* LevelRoot(const tinyxml2::XMLDocument& document) {
    const tinyxml2::XMLElement* root = document.FirstChildElement();
    // The null test comes first because the name and child are read through root.
    if (root == nullptr || std::string(root->Name()) != "Root" || root->FirstChildElement("EditorLayers") == nullptr) {
        return nullptr;
    }
    return root;
}

} // namespace

// Reads and parses the file, then lets ReadLevel replace the editor's content. The path and the
// history change only after that has succeeded, so a refused file leaves both as they were.
bool Editor::LoadLevel(const std::string& path) {
    // Lives until the function returns, so it spans both the parsing and ReadLevel.
    const ReadingFile reading(path);
    tinyxml2::XMLDocument document(true, tinyxml2::PRESERVE_WHITESPACE);
    const tinyxml2::XMLError error = document.LoadFile(ResolveGamePath(path).c_str());
    if (error != tinyxml2::XML_SUCCESS) {
        Log().Log(true, 1, "Error loading xml: ", static_cast<int>(error), " (", path, ": ",
                  document.ErrorStr() != nullptr ? document.ErrorStr() : "", ")");
        return false;
    }
    if (!ReadLevel(document)) {
        return false;
    }
    GlobalState& global = Model::Instance()->GetGlobalState();
    // The play test file is only a temporary copy, so it does not replace the path of the level
    // being edited.
    if (path != kPlayTestFile) {
        global.editorLevelPath = path;
    }
    EditorHistory& history = Model::Instance()->GetEditorHistory();
    // Record only notes the action; the history window takes the snapshot later, and the fence
    // makes that snapshot the first of a new list.
    history.Record("Loaded scene: " + path);
    history.fencePending = true;
    Log().Log(true, 0, "Level loaded!");
    return true;
}

bool Editor::ReadLevel(const tinyxml2::XMLDocument& document) {
    if (document.FirstChild() == nullptr) {
        Log().Log(true, 1, "Invalid xml found.");
        return false;
    }
    const tinyxml2::XMLElement* root = LevelRoot(document);
    if (root == nullptr) {
        // Nothing is emptied for a file that is not a level.
        ShowWarningBox("The xml selected is not a valid level file!");
        return false;
    }
    // References go before the objects they point to: selection and carried objects first, then
    // the grid cells and the layer meshes.
    DropGridReferences();
    grid.Clear();
    layers.ClearMeshes();
    const tinyxml2::XMLElement* decoration = root->FirstChildElement("EditorLayers");
    layers.ReadMeshes(decoration->FirstChildElement("ForegroundLayer"), layers.ForegroundMeshes());
    layers.ReadMeshes(decoration->FirstChildElement("BackgroundLayer"), layers.BackgroundMeshes());
    if (const tinyxml2::XMLElement* windows = root->FirstChildElement("Windows")) {
        // Windows are matched by name. One without an element in the file keeps its present
        // fields, and an element without a window is ignored.
        for (const std::unique_ptr<GuiWindow>& window : windows_.Windows()) {
            if (const tinyxml2::XMLElement* element = windows->FirstChildElement(window->GetName().c_str())) {
                window->SavedFields().Load(element);
            }
        }
    } else {
        Log().Log(true, 1, "Could not find previous window data!");
    }
    // Runs after the window fields are loaded, and also when the file has no window data.
    windows_.InitGroups();
    grid.ReadObjects(root->FirstChildElement("Gridbox"));
    // Palettes have their own file and are not part of the level.
    layers.LoadPalettes();
    return true;
}

bool Editor::SaveLevel(const std::string& path) {
    if (!IsInsideGameFolder(path)) {
        ReportRefusedPath("Level save", path);
        return false;
    }
    tinyxml2::XMLDocument& document = Model::Instance()->GetEditorHistory().workingDocument;
    // The working document is reused between saves. Without clearing it, the old root would stay
    // first and be the one that readers find.
    document.Clear();
    WriteLevel(document);
    if (!WriteDocument(document, "The level", path)) {
        return false;
    }
    Model::Instance()->PostFloatingText("Level saved in " + path);
    Log().Log(true, 0, "Level saved in ", path);
    return true;
}

// Expects an empty document, since ReadLevel looks only at the first element. The names written
// here, "Root", "EditorLayers", the two layers and "Windows", are the ones it searches for and
// must change together with it.
void Editor::WriteLevel(tinyxml2::XMLDocument& document) {
    tinyxml2::XMLElement* root = document.NewElement("Root");
    document.InsertEndChild(root);
    tinyxml2::XMLElement* decoration = document.NewElement("EditorLayers");
    WriteLayer(document, *decoration, "ForegroundLayer", layers.ForegroundMeshes());
    WriteLayer(document, *decoration, "BackgroundLayer", layers.BackgroundMeshes());
    root->InsertEndChild(decoration);
    tinyxml2::XMLElement* windows = document.NewElement("Windows");
    for (const std::unique_ptr<GuiWindow>& window : windows_.Windows()) {
        // The window name becomes an XML element name, so it must not contain spaces;
        // "Game_Settings" uses an underscore.
        tinyxml2::XMLElement* element = document.NewElement(window->GetName().c_str());
        Serializable& fields = window->SavedFields();
        fields.Pull();
        fields.Save(document, element);
        windows->InsertEndChild(element);
    }
    root->InsertEndChild(windows);
    grid.WriteObjects(document, root);
}

// Writes the object's components under its name, then brings the prefab list in line with the
// file. The list is left alone when a check or the write fails.
bool Editor::SavePrefab(EditorObject& object) {
    Model& model = *Model::Instance();
    const std::string name = object.GetName();
    if (name.empty()) {
        model.PostFloatingText("Cannot have empty prefab name!");
        return false;
    }
    // The name becomes a file name. A plain name cannot add folders to the path, and the test
    // below covers the configured directory as well.
    if (!IsPlainName(name)) {
        Log().Log(true, 1, "Prefab name refused: \"", name, "\" (letters, digits, \"_\" and \"-\" only)");
        model.PostFloatingText("Prefab names may hold letters, digits, _ and - only");
        return false;
    }
    const std::string path = model.GetConfig().prefabDirectory + "/" + name + ".xml";
    if (!IsInsideGameFolder(path)) {
        ReportRefusedPath("Prefab save", path);
        return false;
    }
    tinyxml2::XMLDocument document;
    tinyxml2::XMLElement* root = document.NewElement("Root");
    document.InsertEndChild(root);
    tinyxml2::XMLElement* prefab = document.NewElement("Prefab");
    prefab->SetAttribute("Name", name.c_str());
    for (const std::unique_ptr<Component>& component : object.GetComponents()) {
        tinyxml2::XMLElement* element = document.NewElement(std::string(ComponentName(component->GetType())).c_str());
        component->Save(document, element);
        prefab->InsertEndChild(element);
    }
    root->InsertEndChild(prefab);
    if (!WriteDocument(document, "The prefab", path)) {
        return false;
    }
    Log().Log(true, 0, "Prefab saved!");
    // An entry that already has this name takes over the object's components and keeps its index,
    // so chosenIndex and placingIndex stay valid.
    for (PrefabEntry& entry : prefabs) {
        if (entry.GetName() == name) {
            entry.SetComponents(object.GetComponents());
            return true;
        }
    }
    // Reached only for a name not yet in the list: all cells the object covers take the name, and
    // a new entry goes to the end. Growing the list can move its entries, so references to them
    // must not be kept across this call.
    for (EditorObject* cell : object.Footprint()) {
        cell->SetName(name);
    }
    prefabs.emplace_back(ResolveGamePath(path));
    return true;
}
