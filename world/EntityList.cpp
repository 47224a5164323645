/*
 * Owns a level's entities and runs them from loading to removal. LoadLevel reads layers, settings
 * and entities from XML; SetupComponents must follow, as it links and registers the components,
 * applies saved values, initialises them and places the player. Update then cuts frame time into
 * fixed steps, in which entities update, spawned ones are adopted and destroyed ones are removed.
 * The type index and the player pointer refer to objects owned by the entity vector, so they are
 * cleared or corrected before an entity is freed.
 */
#include "world/EntityList.h"

#include <algorithm>
#include <cmath>

#include <tinyxml2.h>

#include "core/LevelGrid.h"
#include "core/Model.h"
#include "core/TruncatedInt.h"
#include "gameplay/LevelTransitC.h"
#include "gameplay/SavePointC.h"
#include "physics/RigidBodyC.h"
#include "physics/UPhysics.h"
#include "platform/Clock.h"
#include "render/Camera.h"
#include "render/Font.h"
#include "render/Graphics.h"
#include "render/MeshC.h"
#include "render/MeshObject.h"
#include "render/SpriteScale.h"
#include "world/Component.h"
#include "world/Entity.h"
#include "world/Factories.h"
#include "world/GridboxNumber.h"
#include "world/IdentifierC.h"
#include "world/LevelSettings.h"
#include "world/ReadingFile.h"
#include "world/SavedValues.h"
#include "world/SceneLoader.h"
#include "world/TransformC.h"

namespace {

constexpr int kForegroundOrder = 8;
constexpr int kBackgroundOrder = 2;
constexpr float kTitleHoldStep = 0.01f;
const Vector2D kTitlePosition(100.0f, 50.0f);
constexpr float kTitleScale = 0.5f;

Logger& Log() { return Model::Instance()->GetLogger(); }

// The camera of the current view, when there is a renderer and the view has one.
Camera* CurrentCamera() {
    Graphics* graphics = Graphics::Current();
    return graphics != nullptr ? graphics->GetCamera() : nullptr;
}

void ReleaseCamera(const Entity* target) {
    if (CurrentCamera() != nullptr) {
        Graphics::Current()->ReleaseCameraTarget(target);
    }
}

// An entity without a body counts as having no height.
float HitboxHeight(const Entity& entity) {
    const RigidBodyC* body = entity.GetComponent<RigidBodyC>();
    return body != nullptr ? body->GetHitboxSize().y : 0.0f;
}

// The whole tiles of a hitbox side; a size no int holds (not a number, infinite, too large) is
// refused for one tile.
int TileCount(float& cells, const char* axis, const Entity& entity) {
    // The size is a reference to the body's own Hitbox_Size, so a refusal below corrects the body
    // as well as the count.
    if (const std::optional<int> count = TruncatedInt(cells)) {
        return *count;
    }
    Log().Log(true, 1, ReadingFile::Prefix(), "Gridbox ", entity.id, " > Rigidbody Hitbox_Size ", axis,
              " of \"", entity.name, "\" is no size a body can have (", cells, "): 1 tile is used.");
    cells = 1.0f;
    return 1;
}

// Lets GetComponents return a reference even for a type that has no entry.
const std::vector<Component*>& NoComponents() {
    static const std::vector<Component*> none;
    return none;
}

} // namespace

// One accumulator for all entity lists: time left over under one list carries on into the next.
float& EntityList::StepAccumulator() {
    static float accumulator = 0.0f;
    return accumulator;
}

EntityList::EntityList()
    : input_(&Model::Instance()->GetInput()), letterTimer_(Model::Instance()->GetConfig().letterInterval) {}

EntityList::~EntityList() {
    // Entities first: their components store saved values under the level name, still set here.
    index_.clear();
    // The index and the player point into the entities. With both emptied first, a component that
    // asks this list while being freed finds nothing stale.
    player_ = nullptr;
    entities_.clear();
    if (titleFont_ != nullptr && Graphics::Current() != nullptr) {
        titleFont_->RemoveText(titleTextId_);
    }
}

void EntityList::Clear() {
    ConfigData& config = Model::Instance()->GetConfig();
    // A pick armed before the clear ends here, ahead of the entities being freed.
    config.positionPickTarget = nullptr;
    config.entityIdPickTarget = nullptr;
    player_ = nullptr;
    index_.clear();
    entities_.clear();
    ReleaseCamera(nullptr);
    foreground_.clear();
    background_.clear();
}

// The reference leads into the index, so registering or unregistering a component of this type
// changes the vector under a caller that is looping over it.
const std::vector<Component*>& EntityList::GetComponents(ComponentType type) const {
    const auto found = index_.find(type);
    return found != index_.end() ? found->second : NoComponents();
}

void EntityList::LoadLevel(const tinyxml2::XMLDocument& document) {
    const std::uint64_t start = TickMilliseconds();
    // Comes before the document is checked, so a document without a root leaves the list empty
    // rather than keeping the old level.
    Clear();
    const tinyxml2::XMLElement* root = document.FirstChildElement();
    if (root == nullptr) {
        Log().Log(true, 1, "Invalid xml found.");
        return;
    }
    LoadLayers(*root);

    LevelSettings settings;
    // Starting from the camera's present values means that a level without a Windows element gets
    // the same bounds and offset back.
    if (camera_ != nullptr) {
        settings.maxCamera = camera_->boundsMax;
        settings.minCamera = camera_->boundsMin;
        settings.startCamOffset = camera_->offset;
    }
    if (const tinyxml2::XMLElement* windows = root->FirstChildElement("Windows")) {
        LoadWindows(*windows);
        settings.Load(windows->FirstChildElement("Prefabs"));
    }
    // Must come before the entities are read: LoadEntity takes the grid size set here to work out
    // how many grid numbers there are.
    ApplySettings(settings);

    for (const tinyxml2::XMLElement* element = root->FirstChildElement("Gridbox"); element != nullptr;
         element = element->NextSiblingElement()) {
        // Only the first element is looked up by name; the siblings after it are handed over
        // whatever they are called.
        LoadEntity(*element);
    }
    Log().Log(true, 3, "Loading Serializables elapsed: ", TickMilliseconds() - start);
}

void EntityList::LoadLayers(const tinyxml2::XMLElement& root) {
    const tinyxml2::XMLElement* layers = root.FirstChildElement("EditorLayers");
    if (layers == nullptr) {
        return;
    }
    LoadLayer(layers->FirstChildElement("ForegroundLayer"), foreground_, kForegroundOrder);
    LoadLayer(layers->FirstChildElement("BackgroundLayer"), background_, kBackgroundOrder);
}

void EntityList::LoadLayer(const tinyxml2::XMLElement* layer, std::vector<std::unique_ptr<MeshObject>>& objects,
                           int drawOrder) {
    if (layer == nullptr) {
        return;
    }
    for (const tinyxml2::XMLElement* item = layer->FirstChildElement(); item != nullptr;
         item = item->NextSiblingElement()) {
        objects.push_back(std::make_unique<MeshObject>());
        MeshObject& object = *objects.back();
        object.Load(item);
        // The text passed along gives the place in the level, such as ForegroundLayer > Item
        // "tree" Scale for an element Item named tree.
        KeepSpriteScale(object.mesh.scale, std::string(layer->Name()) + " > " + item->Name() + " \"" + object.name +
                                               "\" Scale");
        // Set after Load, so the layer's order replaces any that the object had by then.
        object.mesh.drawOrder = drawOrder;
        object.Reregister();
        object.mesh.UpdateMatrix();
        object.Show();
    }
}

void EntityList::LoadWindows(const tinyxml2::XMLElement& windows) {
    const tinyxml2::XMLElement* matrix = windows.FirstChildElement("Collision_Matrix");
    const tinyxml2::XMLElement* bools = matrix != nullptr ? matrix->FirstChildElement("bools") : nullptr;
    if (bools == nullptr) {
        return;
    }
    int pair = 0;
    // The position of an element is the index of its pair. Text other than true or false keeps the
    // old value but still uses up its index: "true", "x", "false" sets pairs 0 and 2 and leaves 1.
    // Elements past the last pair are ignored.
    for (const tinyxml2::XMLElement* value = bools->FirstChildElement(); value != nullptr && pair < kCollisionPairs;
         value = value->NextSiblingElement(), ++pair) {
        const char* text = value->GetText();
        if (text != nullptr && (std::string(text) == "true" || std::string(text) == "false")) {
            collisionMatrix_[pair] = std::string(text) == "true";
        }
    }
}

void EntityList::ApplySettings(LevelSettings& settings) {
    const LevelSettings defaults;
    // Written as a negated comparison so that a value that is not a number is refused too, as it
    // compares false with everything. Infinity passes the comparison and needs the second test.
    if (!(settings.levelZoom > 0.0f) || !std::isfinite(settings.levelZoom)) {
        Log().Log(true, 1, "Level zoom ", settings.levelZoom, " is not usable; zoom 1 is kept.");
        settings.levelZoom = defaults.levelZoom;
    }
    if (!(settings.gridSize.x >= 1.0f && settings.gridSize.y >= 1.0f) || !std::isfinite(settings.gridSize.x) ||
        !std::isfinite(settings.gridSize.y)) {
        Log().Log(true, 1, "Level grid ", settings.gridSize.x, " x ", settings.gridSize.y,
                  " is not usable; the grid stays 137 x 80.");
        // Both sides are replaced together: a grid of 200 x 0 does not keep its 200.
        settings.gridSize = defaults.gridSize;
    }
    if (camera_ != nullptr) {
        camera_->zoom = settings.levelZoom;
        camera_->boundsMax = settings.maxCamera;
        camera_->boundsMin = settings.minCamera;
        camera_->offset = settings.startCamOffset;
    }
    if (Graphics* graphics = Graphics::Current()) {
        graphics->SetBrightness(settings.brightness);
        graphics->GetCurrentView()->litLimit = settings.brightnessDrawOrder;
    }
    // Set even without a camera or renderer, since reading the entities depends on it.
    CurrentLevelGrid().columns = settings.gridSize.x;
    CurrentLevelGrid().rows = settings.gridSize.y;
}

void EntityList::LoadEntity(const tinyxml2::XMLElement& element) {
    const LevelGridSize& grid = CurrentLevelGrid();
    // Each side is widened before multiplying, so the product is not limited to the range of int:
    // 137 x 80 gives 10960 cells.
    const std::optional<int> id = ReadGridboxNumber(element, static_cast<long long>(grid.columns) *
                                                                 static_cast<long long>(grid.rows));
    if (!id) {
        return;
    }
    auto entity = std::make_unique<Entity>();
    entity->SetEntityList(this);
    entity->SetInput(input_);
    entity->id = *id;
    entity->name.clear();
    for (const tinyxml2::XMLElement* child = element.FirstChildElement(); child != nullptr;
         child = child->NextSiblingElement()) {
        // The entity's constructor has already made the transform, and SetupComponents derives its
        // position from the id.
        if (FindComponentType(child->Name()) == ComponentTypes::Transform) {
            continue;
        }
        std::unique_ptr<Component> component = CreateComponentNamed(child->Name());
        if (component == nullptr) {
            continue;
        }
        component->Load(child);
        entity->AddComponent(std::move(component));
    }
    // The components are not in the index yet, so GetComponents finds none of them until
    // SetupComponents has run.
    entities_.push_back(std::move(entity));
}

// Works in two passes over the entities. The first links, places and registers all of them and
// applies saved values; only then does the second initialise, so an Initialize can look up
// components of entities that come later in the list.
void EntityList::SetupComponents() {
    GlobalState& global = Model::Instance()->GetGlobalState();
    if (levelName_.empty()) {
        levelName_ = global.nextSceneFile;
    }
    LevelSavedState& saved = global.LevelValues(levelName_);
    SavePointC* savePoint = nullptr;
    for (const std::unique_ptr<Entity>& entity : entities_) {
        entity->LinkComponents();
        // Has to precede registration, which shifts a body with an even number of tiles from this
        // position.
        entity->GetTransform().position = GridIndexToWorld(entity->id);
        for (const std::unique_ptr<Component>& component : entity->GetComponents()) {
            RegisterComponent(component.get(), entity.get());
        }
        // Compared after registration, which may have moved the entity by half a tile.
        SavePointC* point = entity->GetComponent<SavePointC>();
        // The first save point whose x equals the respawn x exactly is kept; y is not compared.
        if (savePoint == nullptr && point != nullptr && global.respawn &&
            global.respawnPosition.x == entity->GetTransform().position.x) {
            savePoint = point;
        }
        // Saved values go in before the second pass, so Initialize already sees them.
        const auto values = saved.find(entity->id);
        if (values != saved.end()) {
            ApplySavedValues(values->second, *entity);
        }
    }
    const std::uint64_t start = TickMilliseconds();
    for (const std::unique_ptr<Entity>& entity : entities_) {
        entity->InitializeComponents();
    }
    Log().Log(true, 3, "Setup Components elapsed: ", TickMilliseconds() - start);

    for (const std::unique_ptr<MeshObject>& object : foreground_) {
        object->BindCamera(camera_);
    }
    for (const std::unique_ptr<MeshObject>& object : background_) {
        object->BindCamera(camera_);
    }
    // Comes last because it needs the registered player and doors, and moves the player after all
    // components are initialised.
    PlacePlayer(savePoint);
}

void EntityList::PlacePlayer(SavePointC* savePoint) {
    GlobalState& global = Model::Instance()->GetGlobalState();
    Vector2D cameraPosition;
    if (player_ != nullptr) {
        if (savePoint != nullptr && global.respawn && global.respawnPosition.x != GlobalState::kNoRespawn) {
            MovePlayer(global.respawnPosition);
            savePoint->Revive();
            savePoint->Save();
        }
        // The request is used up even when no save point matched, but it stays set when the level
        // has no player.
        global.respawn = false;
        // Runs after the respawn, so when both apply the door decides the final position.
        if (global.doorId != -1) {
            ArriveThroughDoor(global.doorId);
        }
        if (CurrentCamera() != nullptr) {
            Graphics::Current()->FollowWithCamera(player_);
        }
        cameraPosition = player_->GetTransform().position;
    }
    if (camera_ != nullptr) {
        // With easing off the camera is put straight on the player, or on the default position
        // when there is none.
        camera_->position = cameraPosition;
        camera_->easing = false;
    }
}

// Uses the first door with the given id; when none matches, the player stays where it is.
void EntityList::ArriveThroughDoor(int doorId) {
    for (Component* component : GetComponents(ComponentTypes::LevelTransit)) {
        LevelTransitC& door = static_cast<LevelTransitC&>(*component);
        if (door.Door_ID != doorId) {
            continue;
        }
        const Entity& doorEntity = *door.GetOwner();
        // Lines up the lower edges. A door at y 100 with height 40 and a player of height 20 give
        // 100 - 20 + 10 = 90, so both edges are at 80.
        const Vector2D doorPosition = doorEntity.GetTransform().position;
        // Standing on the door's bottom edge.
        MovePlayer(Vector2D(doorPosition.x,
                            doorPosition.y - HitboxHeight(doorEntity) / 2.0f + HitboxHeight(*player_) / 2.0f));
        door.Arrive();
        return;
    }
}

void EntityList::MovePlayer(const Vector2D& position) {
    if (RigidBodyC* body = player_->GetComponent<RigidBodyC>()) {
        body->SetPosition(position);
    } else {
        player_->GetTransform().position = position;
    }
}

// Enters a component in the index and does the extra work its type needs. Used both at level setup
// and for entities spawned later.
void EntityList::RegisterComponent(Component* component, Entity* entity) {
    component->SetEntityList(this);
    switch (component->GetType()) {
    case ComponentTypes::DebugController:
        // A debug controller only fills an empty place, while a Player component takes it
        // regardless. With both in the level, the Player's entity wins in either order.
        if (player_ == nullptr) {
            player_ = entity;
        }
        break;
    case ComponentTypes::Player:
        player_ = entity;
        break;
    case ComponentTypes::Mesh:
        if (Graphics* graphics = Graphics::Current()) {
            graphics->AddToView(&static_cast<MeshC*>(component)->GetMesh());
        }
        break;
    case ComponentTypes::Rigidbody:
        RegisterBody(static_cast<RigidBodyC&>(*component), *entity);
        break;
    default:
        break;
    }
    // Unregister finds index entries by their owner, so each entry must have one.
    component->SetOwner(entity);
    index_[component->GetType()].push_back(component);
}

void EntityList::RegisterBody(RigidBodyC& body, Entity& entity) {
    // A body kept out of physics is still shifted below.
    if (body.Add_To_Physics && usesPhysicsWorld_) {
        Model::Instance()->GetPhysics().AddBody(&body);
    }
    // A box with an even number of tiles covers whole tiles.
    Vector2D& position = entity.GetTransform().position;
    // A box of 2 x 1 tiles moves half a tile left and keeps its y. Centred on its cell it would
    // cover one whole tile and two halves.
    if (TileCount(body.Hitbox_Size.x, "x", entity) % 2 == 0) {
        position.x -= kTileWidth / 2.0f;
    }
    if (TileCount(body.Hitbox_Size.y, "y", entity) % 2 == 0) {
        position.y -= kTileHeight / 2.0f;
    }
}

// The leading :: is needed: inside the class the plain name would find this method and not the
// free function.
void EntityList::ApplySavedValues(const EntitySavedValues& values, Entity& entity) { ::ApplySavedValues(values, entity); }

void EntityList::Update(float dt) {
    // With no time passing only the notes run, by one full step, and the accumulator is left
    // alone.
    if (dt == 0.0f) {
        for (Component* notes : GetComponents(ComponentTypes::Notes)) {
            notes->Update(kStep);
        }
        return;
    }
    float& accumulator = StepAccumulator();
    accumulator += dt;
    input_->SetEdgeGate(true);
    // From an empty accumulator, a dt of 2.5 steps runs two and leaves half a step for the next
    // call. Exactly one step's worth waits, as the comparison is strict.
    while (accumulator > kStep) {
        UpdateTitleText(kStep);
        UpdateEntities(kStep);
        for (const std::unique_ptr<MeshObject>& object : foreground_) {
            object->UpdateParallax(kStep);
        }
        for (const std::unique_ptr<MeshObject>& object : background_) {
            object->UpdateParallax(kStep);
        }
        accumulator -= kStep;
        // The gate is open for the first step of a call only; further steps in the same call run
        // with it shut, and it is opened again after the loop.
        input_->SetEdgeGate(false);
    }
    input_->SetEdgeGate(true);
}

// Makes the entity's spawned children part of the level. They are registered and initialised at
// once but collected in a separate vector, because the caller is still looping over the entities.
// Registration shifts a child's body with an even number of tiles by half a tile, just as at level
// setup.
void EntityList::AdoptChildren(Entity& entity, std::vector<std::unique_ptr<Entity>>& adopted) {
    for (std::unique_ptr<Entity>& child : entity.PendingChildren()) {
        child->SetInput(input_);
        child->SetEntityList(this);
        for (const std::unique_ptr<Component>& component : child->GetComponents()) {
            RegisterComponent(component.get(), child.get());
        }
        // Follows the registration of all the child's components, so they can be found through the
        // index during Initialize.
        child->InitializeComponents();
        adopted.push_back(std::move(child));
    }
    entity.PendingChildren().clear();
}

void EntityList::Unregister(Entity& entity) {
    for (const std::unique_ptr<Component>& component : entity.GetComponents()) {
        std::vector<Component*>& registered = index_[component->GetType()];
        // Removes one entry of this owner per component, so an entity with two meshes loses both
        // over two passes. The entry found need not be the component of the current pass.
        const auto found = std::find_if(registered.begin(), registered.end(),
                                        [&entity](const Component* c) { return c->GetOwner() == &entity; });
        if (found == registered.end()) {
            continue;
        }
        registered.erase(found);
        if (component->GetType() == ComponentTypes::Rigidbody && usesPhysicsWorld_) {
            Model::Instance()->GetPhysics().RemoveBody(&entity);
        }
    }
    // The camera and the player pointer must let go now, since the entity is freed at the end of
    // the step.
    ReleaseCamera(&entity);
    if (player_ == &entity) {
        player_ = nullptr;
    }
}

// Gives each entity one step and takes out the destroyed ones by swapping, which does not keep
// their order. An entity destroyed after its turn has passed is removed in the next step.
void EntityList::UpdateEntities(float step) {
    std::vector<std::unique_ptr<Entity>> adopted;
    std::size_t live = entities_.size();
    for (std::size_t i = 0; i < live;) {
        Entity& entity = *entities_[i];
        entity.Update(step);
        AdoptChildren(entity, adopted);
        entity.UpdateEvents(step);
        if (entity.IsDestroyed()) {
            Unregister(entity);
            --live;
            // With A, B, C, D and B destroyed, live drops to 3 and the order becomes A, D, C, B.
            // The index stays put so that D, now in B's slot, gets its update.
            std::swap(entities_[i], entities_[live]);
            continue;
        }
        ++i;
    }
    // Destroyed entities are freed only here, so pointers to them hold for the rest of the loop.
    entities_.resize(live);
    for (std::unique_ptr<Entity>& entity : adopted) {
        // Appended after the loop, so spawned entities get their first Update in the next step.
        entities_.push_back(std::move(entity));
    }
}

void EntityList::CreateTitleText(const std::string& fontPath) {
    Graphics* graphics = Graphics::Current();
    if (graphics == nullptr) {
        return;
    }
    // When the renderer or the font is missing, the font pointer stays null and the title methods
    // leave the screen alone.
    titleFont_ = graphics->GetFont(fontPath);
    if (titleFont_ == nullptr) {
        return;
    }
    titleTextId_ = titleFont_->AddText("", kTitlePosition, kTitleScale);
    SetTitleColor();
}

void EntityList::SetTitleColor() {
    if (titleFont_ != nullptr) {
        titleFont_->GetText(titleTextId_).color = Color(255, 255, 255, titleAlpha_);
    }
}

// Restarts the title from its first letter at full opacity, even when an earlier one is still
// typing or fading.
void EntityList::SetTitleText(const std::string& text) {
    title_ = text;
    shownCharacters_ = 0;
    titleAlpha_ = 255;
    letterTimer_.Reset(Model::Instance()->GetConfig().letterInterval);
    if (titleFont_ != nullptr) {
        titleFont_->GetText(titleTextId_).text.clear();
        SetTitleColor();
    }
}

// Goes through three phases on one timer: a letter per firing, a wait of config.fadeout after the
// last letter, then the fade. An empty title goes straight to the fade.
void EntityList::UpdateTitleText(float step) {
    if (titleFont_ == nullptr) {
        return;
    }
    const ConfigData& config = Model::Instance()->GetConfig();
    letterTimer_.Add(step);
    const bool fired = letterTimer_.Check();
    if (shownCharacters_ < title_.size()) {
        if (fired) {
            ++shownCharacters_;
            titleFont_->GetText(titleTextId_).text = title_.substr(0, shownCharacters_);
            if (shownCharacters_ == title_.size()) {
                letterTimer_.Reset(config.fadeout);
            }
        }
        return;
    }
    if (fired && titleAlpha_ != 0) {
        // From the second firing on, the fade runs at this short interval instead of the wait.
        letterTimer_.Reset(kTitleHoldStep);
        // The loss is cut to a whole number: a fade speed of 256 and a step of 1/64 take 4 off,
        // from 255 to 251. A product below 1 takes nothing off.
        const int lowered = static_cast<int>(titleAlpha_) - static_cast<int>(static_cast<float>(config.fadeSpeed) * step);
        // Values under 10 become 0, which also keeps a negative result from wrapping round in the
        // unsigned char: 11 - 4 = 7 ends the fade.
        titleAlpha_ = lowered < 10 ? 0 : static_cast<unsigned char>(lowered);
        SetTitleColor();
    }
}

// Compares the text id of the Identifier components, not the entity's own number; the first one
// registered wins when two are equal.
Entity* EntityList::FindEntity(const std::string& id) const {
    for (const Component* component : GetComponents(ComponentTypes::Identifier)) {
        if (static_cast<const IdentifierC*>(component)->id == id) {
            return component->GetOwner();
        }
    }
    return nullptr;
}

// Passes the search to the current scene; null when there is none.
Entity* EntityList::FindEntityInScene(const std::string& id) const {
    SceneLoader* scene = SceneLoader::Current();
    return scene != nullptr ? scene->FindEntity(id) : nullptr;
}

// Where several bodies cover the point, the one earliest in the index is returned. Entities
// without a body are not found.
Entity* EntityList::FindEntityAt(const Vector2D& point) const {
    for (const Component* component : GetComponents(ComponentTypes::Rigidbody)) {
        if (static_cast<const RigidBodyC*>(component)->GetBoundingBox().ContainsPoint(point)) {
            return component->GetOwner();
        }
    }
    return nullptr;
}
