#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "render/Graphics.h"
#include "support/RenderFixture.h"
#include "world/Entity.h"

class EntityList;
class SceneLoader;

// A field group element: Fields("ints", "<Columns>4</Columns>") gives <ints><Columns>4</Columns></ints>.
std::string Fields(const std::string& group, const std::string& fields);
// A list field of texts in the vecstrings format.
std::string TextList(const std::string& name, const std::vector<std::string>& items);
// One level object: its grid number and its component elements.
std::string Gridbox(int number, const std::string& components);
// An identifier component with the given ID.
std::string Identifier(const std::string& id);
// The player: "Player" identifier, player and controller components (Interact on E, LeftClick on
// the left mouse button).
std::string PlayerObject(int number);
// A text box "Text_Window_S": an identifier, a mesh showing the sprite and a notes component with
// the given field groups.
std::string TextBoxObject(int number, const std::string& sprite, const std::string& notesFields);

// A level scene for the text box tests: a renderer over a scratch game folder (the working
// directory), and a scene state on the engine's stack whose main space holds the objects of a
// small level file. Frames run as the engine runs them: input polled once, then one fixed step of
// the entity list, or only the text boxes while the game is paused, then the window's frame count
// (the clock of headless runs) moves on.
class TextBoxLevel {
public:
    static constexpr float kStep = 1.0f / 60.0f;
    static constexpr int kInteractKey = 'E';
    static constexpr int kLeftMouse = 0x01;

    explicit TextBoxLevel(const std::string& gridboxes, int width = 320, int height = 180);
    ~TextBoxLevel();
    TextBoxLevel(const TextBoxLevel&) = delete;
    TextBoxLevel& operator=(const TextBoxLevel&) = delete;

    EntityList& List();
    // The object with that identifier; the test fails when there is none.
    Entity& Object(const std::string& id);
    template <class T>
    T& Get(const std::string& id) {
        T* component = Object(id).GetComponent<T>();
        EXPECT_NE(component, nullptr) << id;
        return *component;
    }

    void Frame(int frames = 1);
    // The key goes down in one frame and up in the next, which sees it released.
    void Tap(int key);
    // Draws the scene as the engine's frame does; the pixels are read from the back buffer.
    void Draw();
    void FinishLoads();

    const std::string& Folder() const { return render.Folder(); }

    RenderScene render;
    Graphics graphics;

private:
    SceneLoader* scene_ = nullptr;
};
