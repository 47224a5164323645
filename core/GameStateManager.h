#pragma once

#include "core/GameState.h"

#include <deque>
#include <memory>

// The stack of owned game states. Push, change and pop are requested during a frame and carried out by
// ApplyRequest at the start of the next one, so no state is deleted while one of its operations runs.
class GameStateManager {
public:
    // Scene kinds whose requests do more.
    static constexpr int kConfirmMainMenuScene = 8;  // a change away from it clears the whole stack
    static constexpr int kEndScene = 10;             // its pop clears the stack and stops the game
    static constexpr int kRestartScene = 12;         // its pop rebuilds the level below on the next free frame

    GameStateManager() = default;
    GameStateManager(const GameStateManager&) = delete;
    GameStateManager& operator=(const GameStateManager&) = delete;
    // Deletes the pending state (declared last), then the states left, without Cleanup.
    ~GameStateManager();

    // A later push or change replaces (and deletes) a pending state not yet on the stack.
    void PushState(std::unique_ptr<GameState> state);
    void ChangeState(std::unique_ptr<GameState> state);
    void PopState();
    // Ends the game at the next frame: every state is cleaned up and deleted and the stack stops
    // running. A failed end gives the program a failure exit status.
    void EndGame(bool failed);
    bool EndedInFailure() const { return failed_; }
    void ApplyRequest();
    // Forgets the pending request, deleting a state that was requested but never pushed.
    void CancelRequest();

    // Each calls that slot of the top state; nothing on an empty stack. The engine calls Update only
    // while the window has keyboard focus.
    void HandleEvents();
    void Update();
    void Draw();

    GameState* GetCurrentState() const;
    std::size_t Depth() const { return stack_.size(); }
    bool IsRunning() const { return running_; }
    static bool IsTopSceneKind(const GameState* state, int kind);

    // Cleanup and delete every state, top first. A Cleanup that throws still has its state deleted and
    // the states below cleaned up; the first exception is thrown again at the end.
    void ClearAll();

private:
    enum class Request { None, Push, Change, Pop, End };

    void Record(Request request, std::unique_ptr<GameState> state);
    // Cleanup, then delete; the state is deleted also when its Cleanup throws.
    void RemoveTop();

    std::deque<std::unique_ptr<GameState>> stack_;
    bool running_ = true;
    bool rebuild_ = false;
    bool failed_ = false;
    Request request_ = Request::None;
    std::unique_ptr<GameState> pending_;
};
