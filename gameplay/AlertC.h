#pragma once

#include "core/Vector2D.h"
#include "world/Component.h"
#include "world/EntityHandle.h"

class CreatorC;

// Shows an alert marker above its entity for a set time: the marker is a template of the sibling
// creator whose trigger's interact list runs, its first wait lasting Alert_Duration.
class AlertC final : public Component {
public:
    static constexpr ComponentType kType = ComponentTypes::Alert;

    AlertC();
    ~AlertC() override;

    void Update(float dt) override;

    // Spawns the marker and starts its interact list. A marker still showing is not removed.
    void ShowAlert();
    bool IsShowing() const { return showing_; }
    // Destroys the tracked marker.
    void RemoveAlert();

    int Alert_Prefab_Number = 0;
    float Alert_Duration = 0.0f;
    Vector2D Alert_Size;
    Vector2D Alert_Offset;

private:
    void StartMarker(Entity& marker) const;

    CreatorC* creator_ = nullptr;
    EntityHandle alert_;
    bool showing_ = false;
};
