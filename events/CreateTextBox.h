#pragma once

#include <string>

#include "events/TextBoxEvent.h"

// "Create_Textbox": fills the level's text box, or the one of the given ID, with its messages, or
// shows its picture alone in a box of another ID, and opens it.
class CreateTextBox final : public TextBoxEvent {
public:
    static constexpr EventType kType = EventTypes::CreateTextBox;

    CreateTextBox();
    void Start() override;

    std::string Notes_Texture_File;
};
