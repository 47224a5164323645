#pragma once

#include <string>

#include "events/TextBoxEvent.h"

// "Special_Note": opens a text box, or a picture note made for the keyboard or for the gamepad,
// whichever is connected.
class SpecialNotes final : public TextBoxEvent {
public:
    static constexpr EventType kType = EventTypes::SpecialNotes;

    SpecialNotes();
    void Start() override;

    std::string Keyboard_Note;
    std::string Console_Note;
};
