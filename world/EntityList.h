#pragma once

#include <string>

class Camera;
class Entity;

// The object store of one space. Saved component values are kept under its level name: the
// file the list was built from (never a scene word such as "RESTART").
class EntityList {
public:
    void SetCamera(Camera* camera) { camera_ = camera; }
    Camera* GetCamera() const { return camera_; }

    const std::string& GetLevelName() const { return levelName_; }
    void SetLevelName(std::string levelName) { levelName_ = std::move(levelName); }
    // The player entity of this list (not owned), or null.
    Entity* GetPlayer() const { return player_; }
    void SetPlayer(Entity* player) { player_ = player; }

private:
    Camera* camera_ = nullptr;
    std::string levelName_;
    Entity* player_ = nullptr;
};
