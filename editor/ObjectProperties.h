#pragma once

#include "editor/GuiWindow.h"
#include "world/EntityHandle.h"

class Entity;

// "Object_Properties": during play, the entity clicked on and its live components' field editors; a closed
// component header's right-click menu copies that component for pasting onto placed objects.
class ObjectProperties : public GuiWindow {
public:
    explicit ObjectProperties(EntityList* list) : GuiWindow(list, "Object_Properties") {}
    // A position pick into the inspected entity's fields ends with the window.
    ~ObjectProperties() override;

    void InitGameplay(EntityList* list) override;
    void UpdateGameplay(EntityList* list) override;
    void DrawGameplay(EntityList* list) override;

    // The inspected entity; null when none or destroyed.
    Entity* Inspected() const;
    void Inspect(Entity* entity);

private:
    // Every component of the inspected entity takes its edited values.
    void PushComponents() const;

    EntityHandle inspected_;
};
