/*
 * Draws the console log held by Model, the same one in the editor and in gameplay.
 */
#include "editor/ConsoleWindow.h"

#include "core/Model.h"
#include "editor/ConsoleLog.h"

void ConsoleWindow::DrawEditor(Editor*) { Model::Instance()->GetConsoleLog().Draw(); }

void ConsoleWindow::DrawGameplay(EntityList*) { Model::Instance()->GetConsoleLog().Draw(); }
