/*
 * Reports done first, then opens the text box with its texture.
 */
#include "events/CreateTextBox.h"

CreateTextBox::CreateTextBox() : TextBoxEvent("Text_Window_S") {
    AddField("Notes_Texture_File", &Notes_Texture_File, "");
}

void CreateTextBox::Start() {
    SetDone();
    OpenTextBox(Notes_Texture_File);
}
