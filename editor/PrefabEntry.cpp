/*
 * Loads a prefab's components from XML and prepares what the editor needs to show and place it: a
 * preview mesh and a hitbox size. Read or SetComponents supplies the components, and Initialize
 * then derives preview_ and hitboxSize_ from them. transform_ stands in for the transform an
 * entity would have, so that components can be linked without one.
 */
#include "editor/PrefabEntry.h"

#include <tinyxml2.h>

#include "core/GamePath.h"
#include "editor/ComponentSiblings.h"
#include "core/Model.h"
#include "physics/RigidBodyC.h"
#include "render/Graphics.h"
#include "render/MeshC.h"
#include "world/Component.h"
#include "world/ComponentLists.h"
#include "world/Factories.h"
#include "world/TransformC.h"
#include "world/ReadingFile.h"
#include "world/XmlError.h"

namespace {

Logger& Log() { return Model::Instance()->GetLogger(); }

// The comparison is case-sensitive, and a bare ".xml" with no name before it does not count.
bool EndsWithXml(const std::string& path) {
    return path.size() > 4 && path.compare(path.size() - 4, 4, ".xml") == 0;
}

} // namespace

PrefabEntry::PrefabEntry() : preview_(1.0f, 1.0f, ""), transform_(MakeEntityTransform()) {}

// A path with another ending leaves the entry empty, without a log message.
PrefabEntry::PrefabEntry(const std::string& path) : PrefabEntry() {
    if (EndsWithXml(path)) {
        Read(path);
    }
}

PrefabEntry::PrefabEntry(PrefabEntry&& other) noexcept
    : preview_(std::move(other.preview_)), hitboxSize_(other.hitboxSize_), initialised_(other.initialised_),
      components_(std::move(other.components_)), name_(std::move(other.name_)), path_(std::move(other.path_)),
      transform_(std::move(other.transform_)) {
    // Initialize dereferences transform_, so the moved-from entry gets a fresh one and can still
    // be used.
    other.transform_ = MakeEntityTransform();
    other.initialised_ = false;
}

PrefabEntry& PrefabEntry::operator=(PrefabEntry&& other) noexcept {
    if (this != &other) {
        preview_ = std::move(other.preview_);
        hitboxSize_ = other.hitboxSize_;
        initialised_ = other.initialised_;
        components_ = std::move(other.components_);
        name_ = std::move(other.name_);
        path_ = std::move(other.path_);
        // Swapped rather than moved so that both entries keep a transform.
        std::swap(transform_, other.transform_);
        other.initialised_ = false;
    }
    return *this;
}

PrefabEntry::~PrefabEntry() = default;

void PrefabEntry::Read(const std::string& path) {
    const ReadingFile reading(path);
    tinyxml2::XMLDocument document(true, tinyxml2::PRESERVE_WHITESPACE);
    const tinyxml2::XMLError error = document.LoadFile(ResolveGamePath(path).c_str());
    if (error != tinyxml2::XML_SUCCESS) {
        Log().Log(true, 1, "Error loading xml from ", path, ": ", DescribeXmlError(document));
        return;
    }
    const tinyxml2::XMLElement* root = document.FirstChildElement();
    if (root == nullptr) {
        Log().Log(true, 1, "Invalid xml found.");
        return;
    }
    // Set only once the file has proved readable, so a failed load leaves the old path. A file
    // with a root but no prefab element still records it.
    path_ = path;
    const tinyxml2::XMLElement* prefab = root->FirstChildElement();
    if (prefab == nullptr) {
        Log().Log(true, 2, "Prefab file without a prefab element: ", path);
        return;
    }
    if (const char* name = prefab->Attribute("Name")) {
        name_ = name;
    }
    for (const tinyxml2::XMLElement* element = prefab->FirstChildElement(); element != nullptr;
         element = element->NextSiblingElement()) {
        std::unique_ptr<Component> component = CreateComponentNamed(element->Name());
        if (component != nullptr) {
            component->Load(element);
            // Components are added to those already there; nothing clears the list first.
            components_.push_back(std::move(component));
        }
    }
}

void PrefabEntry::Initialize() {
    const std::vector<Component*> siblings = SiblingsWithTransform(components_, *transform_);
    // Looked up before the loop because an animator may come ahead of its mesh in the list.
    auto* firstMesh = static_cast<MeshC*>(FindComponentByType(MeshC::kType, components_));
    for (const std::unique_ptr<Component>& owned : components_) {
        Component* component = owned.get();
        switch (component->GetType()) {
        case ComponentTypes::Animator:
            component->LinkComponents(siblings);
            component->Initialize();
            // Picks up the first mesh's texture scale once the animator is initialised, as
            // preview_ is a separate copy that does not follow the mesh.
            if (firstMesh != nullptr) {
                preview_.uvScale = firstMesh->GetMesh().uvScale;
            }
            break;
        case ComponentTypes::Mesh:
            component->Push();
            // Each mesh replaces the preview, so with several the last one is shown.
            preview_ = static_cast<MeshC*>(component)->GetMesh();
            if (!preview_.IsRegistered() && !preview_.textureName.empty() && Graphics::Current() != nullptr) {
                Graphics::Current()->AddToView(&preview_);
            }
            break;
        case ComponentTypes::Rigidbody: {
            auto* body = static_cast<RigidBodyC*>(component);
            body->Push();
            body->LinkComponents(siblings);
            body->Initialize();
            // The body is pushed, linked, initialised and given one update of zero length before
            // its hitbox size is read. With several bodies the last one sets the size.
            body->Update(0.0f);
            hitboxSize_ = body->GetHitboxSize();
            break;
        }
        default:
            break;
        }
    }
    initialised_ = true;
}

// Fractions are kept: a hitbox one and a half tiles wide gives 1.5, which ObjectDirectory rounds
// up to 2 when marking.
Vector2D PrefabEntry::GetSizeInCells() const {
    return Vector2D(hitboxSize_.x / Mesh::TileWidth, hitboxSize_.y / Mesh::TileHeight);
}

void PrefabEntry::SetPreviewPosition(float x, float y) {
    preview_.SetPosition(Vector2D(x, y));
    preview_.UpdateMatrix();
}

// Takes clones, so the entry and the source object do not share components. The preview and hitbox
// size stay as they were until Initialize runs again.
void PrefabEntry::SetComponents(const std::vector<std::unique_ptr<Component>>& components) {
    components_ = CloneComponents(components);
}
