#pragma once

#include <string>

class Entity;
class EntityList;
class GameState;
class SceneLoader;

// A scene pushed as the engine's top state for the life of a test, so that lookups over the scene
// find what its main space holds; the stack is emptied again at the end.
class PushedScene {
public:
    // A level scene when the name is a level's, a menu scene when it names a menu file.
    explicit PushedScene(const std::string& sceneName = "SaveFile/GameplayTest.xml");
    ~PushedScene();
    PushedScene(const PushedScene&) = delete;
    PushedScene& operator=(const PushedScene&) = delete;

    // Reads the level text into the main space and sets its components up.
    EntityList& Load(const std::string& levelText);
    EntityList& List();
    Entity& Find(const std::string& id);
    // Fixed steps of the main space's entities.
    void Step(int steps = 1);

    SceneLoader& Scene() { return *scene_; }

private:
    SceneLoader* scene_;
};

// Pushes a state that is not a scene (as the level editor is) over whatever is on top.
void PushStateThatIsNotAScene();
