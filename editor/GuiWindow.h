#pragma once

#include <string>

#include "world/Serializable.h"

class Editor;
class EntityList;

// A tool window of the level editor or a debug window over a running scene, drawn inside a window group.
// Its open flag is saved with the editor settings when it is made for the editor.
class GuiWindow : public Serializable {
public:
    // Registers the open flag on the editor as a bool named after the window.
    GuiWindow(Editor* editor, std::string name);
    GuiWindow(EntityList* list, std::string name);
    ~GuiWindow() override;

    // The field editors of the window's own saved fields.
    using Serializable::DrawEditor;

    virtual void InitGameplay(EntityList*) {}
    virtual void InitEditor(Editor*) {}
    virtual void UpdateGameplay(EntityList*) {}
    virtual void UpdateEditor(Editor*) {}
    virtual void DrawGameplay(EntityList*) {}
    virtual void DrawEditor(Editor*) {}

    // The slots for a group's owner.
    void Init(Editor* editor) { InitEditor(editor); }
    void Init(EntityList* list) { InitGameplay(list); }
    void Update(Editor* editor) { UpdateEditor(editor); }
    void Update(EntityList* list) { UpdateGameplay(list); }
    void Draw(Editor* editor) { DrawEditor(editor); }
    void Draw(EntityList* list) { DrawGameplay(list); }

    // What the level file keeps under the window's element.
    virtual Serializable& SavedFields() { return *this; }

    const std::string& GetName() const { return name_; }
    const std::string& GetTitle() const { return title_; }
    bool open = true;

private:
    std::string name_;
    std::string title_;
};
