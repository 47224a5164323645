#include "editor/ObjectHierarchyWindow.h"

#include "editor/Editor.h"
#include "editor/EditorObject.h"

void ObjectHierarchyWindow::DrawEditor(Editor* editor) {
    EditorObject* chosen = editor->grid.DrawObjectList();
    if (chosen == nullptr) {
        return;
    }
    for (EditorObject* object : editor->selection) {
        object->ClearGridboxes();
    }
    // Carried copies go, the old selection is deselected and picks into it are disarmed.
    editor->DropGridReferences();
    editor->selection.push_back(chosen);
    // No prefab is placed any more: the entities update hides its preview.
    editor->chosenIndex = 0;
}
