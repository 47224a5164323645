#pragma once

#include "events/Event.h"
#include "world/Component.h"

class TransformC;

// A checkpoint: touching or using it stores its position as the respawn position, where the
// level reloaded after a death puts the player back. It saves once per contact.
class SavePointC final : public Component {
public:
    static constexpr ComponentType kType = ComponentTypes::SavePoint;

    SavePointC();
    ~SavePointC() override;

    void OnCollision(Entity* other) override;
    void OnCollisionExit(Entity* other) override;

    // Stores this point as the respawn position and runs Interact_Event.
    void Save();
    // Runs Revive_Event.
    void Revive();

    EventList Interact_Event;
    EventList Revive_Event;

private:
    TransformC* transform_ = nullptr;
    bool armed_ = true;
};
