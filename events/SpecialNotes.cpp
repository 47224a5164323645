/*
 * Chooses the picture name by whether a gamepad is connected when the event starts, then opens the
 * box.
 */
#include "events/SpecialNotes.h"

#include "core/Input.h"
#include "core/Model.h"

SpecialNotes::SpecialNotes() : TextBoxEvent("") {
    AddField("Keyboard_Note", &Keyboard_Note, "");
    AddField("Console_Note", &Console_Note, "");
}

void SpecialNotes::Start() {
    SetDone();
    OpenTextBox(Model::Instance()->GetInput().IsGamePadConnected() ? Console_Note : Keyboard_Note);
}
