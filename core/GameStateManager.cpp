/*
 * Runs a stack of screens with one recorded request at a time. The request methods just note what
 * is wanted; ApplyRequest carries it out, pausing or removing the old top, and then calls Init on
 * a new state or Resume on the one uncovered. Events, updates and drawing reach the top state
 * alone.
 */
#include "core/GameStateManager.h"

#include <exception>
#include <utility>

GameStateManager::~GameStateManager() = default;

void GameStateManager::Record(Request request, std::unique_ptr<GameState> state) {
    pending_ = std::move(state);
    request_ = request;
}

void GameStateManager::PushState(std::unique_ptr<GameState> state) { Record(Request::Push, std::move(state)); }

void GameStateManager::ChangeState(std::unique_ptr<GameState> state) { Record(Request::Change, std::move(state)); }

void GameStateManager::PopState() { request_ = Request::Pop; }

void GameStateManager::EndGame(bool failed) {
    pending_.reset();
    request_ = Request::End;
    // A failure sticks: a later EndGame(false) does not clear it.
    failed_ = failed_ || failed;
}

void GameStateManager::CancelRequest() {
    request_ = Request::None;
    pending_.reset();
}

void GameStateManager::RemoveTop() {
    std::exception_ptr failure;
    try {
        stack_.back()->Cleanup();
    } catch (...) {
        failure = std::current_exception();
    }
    stack_.pop_back();
    if (failure) {
        std::rethrow_exception(failure);
    }
}

void GameStateManager::ApplyRequest() {
    // Restarting takes two calls: the first pops the restart scene and resumes the level below,
    // the next replaces that level with a fresh one. If another request is waiting, that request
    // goes first.
    if (rebuild_ && request_ == Request::None) {
        rebuild_ = false;
        if (!stack_.empty()) {
            if (std::unique_ptr<GameState> fresh = stack_.back()->CreateRebuild()) {
                Record(Request::Change, std::move(fresh));
            }
        }
    }
    bool initTop = false;
    bool resumeTop = false;
    switch (request_) {
    case Request::None:
        return;
    case Request::Push:
        if (!stack_.empty()) {
            stack_.back()->Pause();
        }
        // A null state pushes nothing, yet the old top has been paused.
        initTop = pending_ != nullptr;
        break;
    case Request::Change:
        if (!stack_.empty()) {
            if (IsTopSceneKind(stack_.back().get(), kConfirmMainMenuScene)) {
                ClearAll();
            } else {
                RemoveTop();
            }
        }
        initTop = pending_ != nullptr;
        break;
    case Request::Pop:
        if (!stack_.empty()) {
            if (IsTopSceneKind(stack_.back().get(), kEndScene)) {
                ClearAll();
            } else {
                // Assigned on each ordinary pop, so popping another scene cancels a rebuild that
                // is still waiting.
                rebuild_ = IsTopSceneKind(stack_.back().get(), kRestartScene);
                RemoveTop();
            }
        }
        resumeTop = !stack_.empty();
        // An empty stack stops the game, whether its last state was popped or an end scene cleared
        // it.
        running_ = running_ && resumeTop;
        break;
    case Request::End:
        running_ = false;
        // Reset before ClearAll, because an exception from a Cleanup would otherwise leave the End
        // request in place.
        request_ = Request::None;
        ClearAll();
        return;
    }
    // Cleared before Init and Resume so that a request they make is kept for the next frame.
    request_ = Request::None;
    if (initTop) {
        // The state is on the stack before Init runs, so Init already finds it as the current
        // state.
        stack_.push_back(std::move(pending_));
        stack_.back()->Init();
    } else if (resumeTop) {
        stack_.back()->Resume();
    }
}

void GameStateManager::HandleEvents() {
    if (!stack_.empty()) {
        stack_.back()->HandleEvents(*this);
    }
}

void GameStateManager::Update() {
    if (!stack_.empty()) {
        stack_.back()->Update(*this);
    }
}

void GameStateManager::Draw() {
    if (!stack_.empty()) {
        stack_.back()->Draw(*this);
    }
}

GameState* GameStateManager::GetCurrentState() const { return stack_.empty() ? nullptr : stack_.back().get(); }

bool GameStateManager::IsTopSceneKind(const GameState* state, int kind) {
    // The kNotAScene test makes the answer false for a state that is no scene, even when kind is
    // kNotAScene too.
    return state != nullptr && state->GetSceneKind() != GameState::kNotAScene && state->GetSceneKind() == kind;
}

void GameStateManager::ClearAll() {
    std::exception_ptr failure;
    // The loop ends even if every Cleanup throws, since RemoveTop pops the state before it
    // rethrows.
    while (!stack_.empty()) {
        try {
            RemoveTop();
        } catch (...) {
            if (!failure) {
                failure = std::current_exception();
            }
        }
    }
    if (failure) {
        std::rethrow_exception(failure);
    }
}
