#pragma once

#include "core/GameState.h"

#include <string>

namespace TEST {

// A self-test state that traces every call it receives as "<Name>::<Slot>".
class TracedState : public GameState {
public:
    explicit TracedState(std::string name);

    void Init() override;
    void Cleanup() override;
    void Pause() override;
    void Resume() override;
    void HandleEvents(GameStateManager& manager) override;
    void Update(GameStateManager& manager) override;
    void Draw(GameStateManager& manager) override;

protected:
    void Trace(const std::string& slot) const;
    void TraceCounter(int counter) const;

private:
    std::string name_;
};

} // namespace TEST
