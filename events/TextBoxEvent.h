#pragma once

#include <string>
#include <vector>

#include "core/Vector2D.h"
#include "events/Event.h"

// A kind that fills a text box (a NotesC) with its messages, or shows a picture alone in it, and
// opens it; the box's size and placement change first where the kind gives them.
class TextBoxEvent : public Event {
public:
    std::vector<std::string> Messages;
    std::string TargetID;
    Vector2D Chat_Window_Size;
    Vector2D Chat_Offset;
    Vector2D Chat_Text_Offset;
    Vector2D Chat_Wrap_Position;

protected:
    explicit TextBoxEvent(std::string targetId);

    // The messages (used up) when TargetID or the picture is empty, the picture shown in their box
    // when there is one; otherwise the picture alone, the box's mesh sized to it. A box already open
    // is left as it is.
    void OpenTextBox(const std::string& picture);
};
