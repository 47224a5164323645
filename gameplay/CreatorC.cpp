/*
 * Turns a list of prefab names into template entities and copies them into the scene on request.
 * Initialization reads one template per name, so a template's index is the position of its name in
 * the list. A request from code and one through the bound function meet in the same routine, which
 * checks the index, clones, places, links and initialises. Before initialization the template list
 * is empty, so a request is logged and yields nothing.
 */
#include "gameplay/CreatorC.h"

#include <tinyxml2.h>

#include "core/GamePath.h"
#include "core/Model.h"
#include "render/Graphics.h"
#include "render/MeshC.h"
#include "world/Entity.h"
#include "world/TransformC.h"
#include "world/ReadingFile.h"
#include "world/XmlError.h"

namespace {

constexpr int kError = 1;

Logger& Log() { return Model::Instance()->GetLogger(); }

} // namespace

CreatorC::CreatorC() {
    AddField("Objects", &Objects, "");
    AddFunction("Create_Object", &CreatorC::Create_Object, {"ID", "Offset"});
    AddLink(&transform_, true);
}

CreatorC::~CreatorC() = default;

void CreatorC::Initialize() {
    // The list adopting a clone initialises it again: the templates are read afresh, not twice.
    // Every file is tried and each failure logged; a file that does not load leaves its template
    // empty, so the later names keep their indices.
    templates_.clear();
    for (const std::string& name : Objects) {
        LoadTemplate(name);
    }
}

void CreatorC::LoadTemplate(const std::string& name) {
    const std::string path = Model::Instance()->GetConfig().prefabDirectory + "/" + name + ".xml";
    // The slot is appended ahead of the first check that can return. Further down, a refused
    // second file out of three would move the third template from index 2 to index 1.
    templates_.push_back(std::make_unique<Entity>());
    Entity& prefab = *templates_.back();
    // The folder check and the load both work on this resolved path, so the file that was checked
    // is the one opened; the log shows the path as it was built.
    const std::string resolved = ResolveGamePath(path);
    if (!IsInsideGameFolder(resolved)) {
        Log().Log(true, kError, "Prefab file outside the game folder refused: ", path);
        return;
    }
    const ReadingFile reading(path);
    tinyxml2::XMLDocument document;
    const tinyxml2::XMLError error = document.LoadFile(resolved.c_str());
    if (error != tinyxml2::XML_SUCCESS) {
        Log().Log(true, kError, "Error loading xml from ", path, ": ", DescribeXmlError(document));
        return;
    }
    const tinyxml2::XMLElement* root = document.FirstChildElement();
    if (root == nullptr) {
        Log().Log(true, kError, "Invalid xml found.");
        return;
    }
    const tinyxml2::XMLElement* element = root->FirstChildElement();
    // The components are the children of the root's first child element. If that element is absent
    // or has no children, null is passed.
    prefab.LoadComponents(element != nullptr ? element->FirstChildElement() : nullptr, nullptr);
    const MeshC* mesh = prefab.GetComponent<MeshC>();
    if (mesh != nullptr && Graphics::Current() != nullptr) {
        Graphics::Current()->GetTexture(&mesh->GetMesh());
    }
}

Vector2D CreatorC::Position() const { return transform_ != nullptr ? transform_->position : Vector2D(); }

Entity* CreatorC::CreateObject(int index) { return Spawn(index, Position()); }

void CreatorC::Create_Object(int id, Vector2D offset) { Spawn(id, Position() + offset); }

Entity* CreatorC::Spawn(int index, const Vector2D& position) {
    if (index < 0 || static_cast<std::size_t>(index) >= templates_.size()) {
        Log().Log(true, kError, "CreateObject failed: object index not found!");
        return nullptr;
    }
    Entity* owner = GetOwner();
    owner->PendingChildren().push_back(templates_[static_cast<std::size_t>(index)]->Clone());
    Entity& clone = *owner->PendingChildren().back();
    clone.GetTransform().position = position;
    // The entity and its components get the list before linking and initialising, because an
    // Initialize may look up other entities through it, as DebugControllerC does for the one it
    // follows.
    clone.SetEntityList(GetEntityList());
    for (const std::unique_ptr<Component>& component : clone.GetComponents()) {
        component->SetEntityList(GetEntityList());
    }
    clone.LinkComponents();
    clone.InitializeComponents();
    return &clone;
}
