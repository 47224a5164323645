#pragma once

#include <string>

#include "events/Event.h"

// "Button_Event": switches the scene a menu button names. It finishes after pushing a menu over the
// running scene, so its button works again once that menu is closed; a switch that replaces or ends
// the running scene leaves it unfinished, to go with its scene.
class ButtonEvent final : public Event {
public:
    static constexpr EventType kType = EventTypes::ButtonEvent;

    ButtonEvent();
    void Start() override;

    std::string File_Directory_To_Load;
    bool Menus_All_In_Scene = false;
};
