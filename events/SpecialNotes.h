#pragma once

#include <string>
#include <vector>

#include "core/Vector2D.h"
#include "events/UnbuiltEvent.h"

// "Special_Note": opens a text box or a picture note for keyboard or gamepad.
// Its parameters only, until what it acts on exists.
class SpecialNotes final : public UnbuiltEvent {
public:
    static constexpr EventType kType = EventTypes::SpecialNotes;

    SpecialNotes() {
        AddField("Messages", &Messages, "Text that will appear when you activate this event.");
        AddField("TargetID", &TargetID, "ID of the text box to activate.");
        AddField("Chat_Window_Size", &Chat_Window_Size, "");
        AddField("Chat_Offset", &Chat_Offset, "");
        AddField("Chat_Text_Offset", &Chat_Text_Offset, "");
        AddField("Chat_Wrap_Position", &Chat_Wrap_Position, "");
        AddField("Keyboard_Note", &Keyboard_Note, "");
        AddField("Console_Note", &Console_Note, "");
    }

    std::vector<std::string> Messages;
    std::string TargetID;
    Vector2D Chat_Window_Size;
    Vector2D Chat_Offset;
    Vector2D Chat_Text_Offset;
    Vector2D Chat_Wrap_Position;
    std::string Keyboard_Note;
    std::string Console_Note;
};
