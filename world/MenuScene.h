#pragma once

#include "world/SceneLoader.h"

// The main menu with its sub-menus; the menu shows once the textures of its files are decoded.
class MenuScene : public SceneLoader {
public:
    static constexpr const char* kMenuFile = "SaveFile/MainMenu.xml";

    MenuScene();
    ~MenuScene() override;

    void Init() override;
    void HandleEvents(GameStateManager& manager) override;
    void Update(GameStateManager& manager) override;

    Space& Menu() { return *menu_; }

protected:
    std::string LevelFile() const override { return kMenuFile; }

private:
    Space* menu_;
    Space* help_;
    Space* settings_;
    Space* credits_;
    Space* quit_;
};
