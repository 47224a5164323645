#pragma once

#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "PushedScene.h"
#include "ScriptedInput.h"
#include "render/Camera.h"
#include "render/Graphics.h"
#include "support/RenderFixture.h"
#include "world/Entity.h"

class NotesC;

// A field group element: Fields("ints", "<Columns>4</Columns>") gives <ints><Columns>4</Columns></ints>.
std::string Fields(const std::string& group, const std::string& fields);
// The player: "Player" identifier, player and controller components (Interact on E, LeftClick on
// the left mouse button).
std::string PlayerObject(int number);
// A text box "Text_Window_S": an identifier, a mesh showing the sprite above the lit draw orders
// and a notes component with the given field groups.
std::string TextBoxObject(int number, const std::string& sprite, const std::string& notesFields);

// A level scene for the text box tests: a renderer over a scratch game folder (the working
// directory), a camera, and a scene on the engine's stack whose main space holds the level's
// objects; the engine's window has the renderer's size, 320 x 180. Frames run as the engine runs them: input
// polled once, then one fixed step of the entity list, or only the text boxes while the game is
// paused, then the engine window's frame count (the clock of headless runs) moves on.
class TextBoxLevel {
public:
    static constexpr float kStep = 1.0f / 60.0f;
    static constexpr int kInteractKey = 'E';
    static constexpr int kLeftMouse = 0x01;
    static constexpr const char* kLevelFile = "SaveFile/TextBoxTest.xml";
    // Grid cells of the player, the text box and another object, side by side near the centre.
    static constexpr int kPlayerCell = 5480;
    static constexpr int kBoxCell = 5600;
    static constexpr int kObjectCell = 5720;

    static constexpr int kWidth = 320;
    static constexpr int kHeight = 180;
    // Files (game path, text) are written into the game folder before the level loads.
    using Files = std::vector<std::pair<std::string, std::string>>;

    // gameFiles: game paths copied from the repository's game folder before the level loads.
    explicit TextBoxLevel(const std::string& gridboxes, const Files& files = {},
                          const std::vector<std::string>& gameFiles = {});
    ~TextBoxLevel();
    TextBoxLevel(const TextBoxLevel&) = delete;
    TextBoxLevel& operator=(const TextBoxLevel&) = delete;

    EntityList& List() { return scene.List(); }
    Entity& Object(const std::string& id) { return scene.Find(id); }
    template <class T>
    T& Get(const std::string& id) {
        T* component = Object(id).GetComponent<T>();
        if (component == nullptr) {
            throw std::runtime_error("no such component on " + id);
        }
        return *component;
    }

    void Frame(int frames = 1);
    // The key goes down in one frame and up in the next, which sees it released.
    void Tap(int key);
    // Frames until the box shows its whole page (at most limit); how many it took.
    int RevealPage(const NotesC& box, int limit = 600);
    // Draws the scene as its state does; the pixels are read from the back buffer.
    void Draw();
    void FinishLoads();

    RenderScene render;
    Graphics graphics;
    Camera camera;
    ScriptedInput input;
    PushedScene scene;
};
