#pragma once

#include <memory>
#include <string>

#include "world/EntityList.h"

class Camera;

// One layer of a scene: one file in the level format in its own entity list, seen through its own
// camera and drawn into graphics view `id`. It can be switched off (not updated) and hidden (not drawn).
class Space {
public:
    explicit Space(int id);
    // Deletes the camera and the entities while the space's view is current.
    ~Space();
    Space(const Space&) = delete;
    Space& operator=(const Space&) = delete;

    // Loads a file into the space; its components keep saved values under levelName (the scene's
    // level). A missing or malformed file logs and answers false, the space keeps a camera.
    bool Load(const std::string& path, const std::string& levelName);
    void Update(float dt);

    int GetId() const { return id_; }
    EntityList& GetEntityList() { return *entityList_; }
    Camera* GetCamera() const { return camera_.get(); }
    // Selects the space's graphics view (nothing without a renderer).
    void SelectView() const;

    bool active = true;
    bool visible = true;
    std::string name;

private:
    std::unique_ptr<EntityList> entityList_;
    std::unique_ptr<Camera> camera_;
    int id_;
};
