#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/IntervalTimer.h"
#include "core/SavedState.h"
#include "core/Vector2D.h"
#include "world/ComponentIndex.h"

namespace tinyxml2 {
class XMLDocument;
class XMLElement;
} // namespace tinyxml2

class Camera;
class Component;
class Entity;
class Font;
class Input;
class LevelSettings;
class MeshObject;
class RigidBodyC;
class SavePointC;

// The object store of one space: reads a file in the level format into entities, places them on
// the level grid, registers them with the renderer and the physics world, owns them and advances
// them in fixed steps. Saved component values are kept under its level name: the file of the
// scene's level (never a scene word such as "RESTART").
class EntityList {
public:
    static constexpr int kCollisionPairs = 36;
    static constexpr float kStep = 1.0f / 60.0f;

    EntityList();
    ~EntityList();
    EntityList(const EntityList&) = delete;
    EntityList& operator=(const EntityList&) = delete;

    void SetCamera(Camera* camera) { camera_ = camera; }
    Camera* GetCamera() const { return camera_; }

    // Empties the list, then reads the document: decoration layers, collision matrix, level settings
    // and one entity per "Gridbox" element. The root is the first element, so a declaration or a
    // comment before it does no harm.
    void LoadLevel(const tinyxml2::XMLDocument& document);
    void LoadLayers(const tinyxml2::XMLElement& root);
    // Links, places, registers and initialises what LoadLevel read; places the player and the camera.
    void SetupComponents();
    void RegisterComponent(Component* component, Entity* entity);

    // Advances the list by the frame time in fixed steps (with dt 0 only notes run).
    void Update(float dt);
    void UpdateEntities(float step);

    void CreateTitleText(const std::string& fontPath);
    void SetTitleText(const std::string& text);
    void UpdateTitleText(float step);

    // The owner of the first identifier whose "ID" is exactly id.
    Entity* FindEntity(const std::string& id) const;
    // The same across the current scene's spaces.
    Entity* FindEntityInScene(const std::string& id) const;
    // The owner of the first rigid body whose box holds the point, edges included.
    Entity* FindEntityAt(const Vector2D& point) const;
    void ApplySavedValues(const EntitySavedValues& values, Entity& entity);

    const std::string& GetLevelName() const { return levelName_; }
    void SetLevelName(std::string levelName) { levelName_ = std::move(levelName); }
    const bool* GetCollisionMatrix() const { return collisionMatrix_; }
    Entity* GetPlayer() const { return player_; }
    void SetPlayer(Entity* player) { player_ = player; }
    const std::vector<std::unique_ptr<Entity>>& GetEntities() const { return entities_; }
    const std::vector<Component*>& GetComponents(ComponentType type) const;
    const std::vector<std::unique_ptr<MeshObject>>& GetForeground() const { return foreground_; }
    const std::vector<std::unique_ptr<MeshObject>>& GetBackground() const { return background_; }
    const std::string& GetTitle() const { return title_; }
    unsigned GetShownCharacters() const { return shownCharacters_; }
    unsigned char GetTitleAlpha() const { return titleAlpha_; }

    // Off for a menu pushed over a level: its bodies stay out of the level's physics world.
    void SetUsesPhysicsWorld(bool uses) { usesPhysicsWorld_ = uses; }

    // The fixed-step accumulator every entity list shares.
    static float& StepAccumulator();

private:
    void Clear();
    void LoadLayer(const tinyxml2::XMLElement* layer, std::vector<std::unique_ptr<MeshObject>>& objects,
                   int drawOrder);
    void LoadWindows(const tinyxml2::XMLElement& windows);
    void ApplySettings(LevelSettings& settings);
    void LoadEntity(const tinyxml2::XMLElement& element);
    // Respawn at the chosen save point, then arrival through the door of the target door id.
    void PlacePlayer(SavePointC* savePoint);
    // The first door numbered doorId places the player on its bottom edge and runs its arrival events.
    void ArriveThroughDoor(int doorId);
    void MovePlayer(const Vector2D& position);
    void RegisterBody(RigidBodyC& body, Entity& entity);
    void AdoptChildren(Entity& entity, std::vector<std::unique_ptr<Entity>>& adopted);
    void Unregister(Entity& entity);
    void SetTitleColor();

    Camera* camera_ = nullptr;
    std::vector<std::unique_ptr<MeshObject>> foreground_;
    std::vector<std::unique_ptr<MeshObject>> background_;
    std::vector<std::unique_ptr<Entity>> entities_;
    Input* input_ = nullptr;
    Font* titleFont_ = nullptr;
    int titleTextId_ = -1;
    std::string title_;
    unsigned shownCharacters_ = 0;
    IntervalTimer letterTimer_;
    unsigned char titleAlpha_ = 255;
    ComponentIndex index_;
    std::string levelName_;
    bool collisionMatrix_[kCollisionPairs] = {};
    Entity* player_ = nullptr;
    bool usesPhysicsWorld_ = true;
};
