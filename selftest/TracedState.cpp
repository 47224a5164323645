/*
 * The slots append one line each to the shared TestTrace under the state's name, so the order of
 * lines is the order of calls.
 */
#include "selftest/TracedState.h"

#include "selftest/TestTrace.h"

#include <utility>

namespace TEST {

// Reads name_, as the parameter has been moved from. Trace adds its own prefix, giving
// "PauseGame::PauseGame Construction".
TracedState::TracedState(std::string name) : name_(std::move(name)) { Trace(name_ + " Construction"); }

void TracedState::Trace(const std::string& slot) const { TestTrace::Append(name_ + "::" + slot); }

void TracedState::TraceCounter(int counter) const {
    TestTrace::AppendCounter(name_ + "::Update\t\t\tCounter number: ", counter);
}

void TracedState::Init() { Trace("Init"); }

void TracedState::Cleanup() { Trace("Cleanup"); }

void TracedState::Pause() { Trace("Pause"); }

void TracedState::Resume() { Trace("Resume"); }

void TracedState::HandleEvents(GameStateManager&) { Trace("HandleEvents"); }

void TracedState::Update(GameStateManager&) { Trace("Update"); }

void TracedState::Draw(GameStateManager&) { Trace("Draw"); }

} // namespace TEST
