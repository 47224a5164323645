#pragma once

#include "world/PlaceholderComponent.h"

// Placeholder of the "HUD" component: its type number, XML name and the switch the "Toggle_HUD" event
// uses, until its own code replaces this file.
class HUDC final : public PlaceholderComponent<ComponentTypes::HUD> {
public:
    // Shows the sibling mesh and resumes its animator, or hides the mesh and pauses the animator.
    void SetVisible(bool on);
    bool IsVisible() const { return visible_; }

private:
    bool visible_ = false;
};
