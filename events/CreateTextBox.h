#pragma once

#include <string>
#include <vector>

#include "core/Vector2D.h"
#include "events/UnbuiltEvent.h"

// "Create_Textbox": fills and opens a text box.
// Its parameters only, until what it acts on exists.
class CreateTextBox final : public UnbuiltEvent {
public:
    static constexpr EventType kType = EventTypes::CreateTextBox;

    CreateTextBox() {
        AddField("Messages", &Messages, "Text that will appear when you activate this event.");
        AddField("TargetID", &TargetID, "ID of the text box to activate.");
        AddField("Notes_Texture_File", &Notes_Texture_File, "");
        AddField("Chat_Window_Size", &Chat_Window_Size, "");
        AddField("Chat_Offset", &Chat_Offset, "");
        AddField("Chat_Text_Offset", &Chat_Text_Offset, "");
        AddField("Chat_Wrap_Position", &Chat_Wrap_Position, "");
    }

    std::vector<std::string> Messages;
    std::string TargetID = "Text_Window_S";
    std::string Notes_Texture_File;
    Vector2D Chat_Window_Size;
    Vector2D Chat_Offset;
    Vector2D Chat_Text_Offset;
    Vector2D Chat_Wrap_Position;
};
