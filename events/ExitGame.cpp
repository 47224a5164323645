/*
 * Works over two runs that share exitRequest in the global state: one with Information_Only stores
 * the kind of exit, a later one without it requests the scene.
 */
#include "events/ExitGame.h"

#include "core/Model.h"
#include "events/SceneRequest.h"

ExitGame::ExitGame() {
    AddField("Information_Only", &Information_Only, "");
    AddField("Type_Of_Exit", &Type_Of_Exit, "\"END\" or \"MAINMENU\"");
}

void ExitGame::Start() {
    SetDone();
    std::string& stored = Model::Instance()->GetGlobalState().exitRequest;
    if (Information_Only) {
        stored = Type_Of_Exit;
        return;
    }
    if (stored == "END") {
        RequestScene("END");
    } else if (stored == "MAINMENU") {
        RequestScene("SaveFile/MainMenu.xml");
    }
    // Cleared even when the text matched neither kind, so each stored request is used once.
    stored.clear();
}
