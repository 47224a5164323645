/*
 * Drives the stack of game states with recorders that write each call they receive into a shared
 * trace, then compares that trace with the exact order expected. Push, pop and change only leave a
 * request, and ApplyRequest carries it out, so the tests alternate the two. Take empties the
 * trace, so each comparison covers just what happened since the previous one.
 */
#include "core/GameStateManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using Trace = std::vector<std::string>;

// A state that does nothing but note its calls as "name call". It holds the trace by reference, so
// the trace must outlive it.
class Recorder : public GameState {
public:
    Recorder(std::string name, Trace& trace, int sceneKind = kNotAScene)
        : name_(std::move(name)), trace_(trace), sceneKind_(sceneKind) {}
    // Noting the destructor shows when the manager really frees a state, and whether Cleanup came
    // first.
    ~Recorder() override { Note("deleted"); }

    void Init() override {
        Note("Init");
        // Lets a test make a request from inside Init, while the manager is still in ApplyRequest.
        if (onInit) {
            onInit();
        }
    }
    void Cleanup() override { Note("Cleanup"); }
    void Pause() override { Note("Pause"); }
    void Resume() override { Note("Resume"); }
    void HandleEvents(GameStateManager&) override { Note("HandleEvents"); }
    void Update(GameStateManager&) override { Note("Update"); }
    void Draw(GameStateManager&) override { Note("Draw"); }
    int GetSceneKind() const override { return sceneKind_; }
    // The rebuilt state gets an apostrophe after its name, so the trace tells it from the state it
    // replaces. Kinds other than kLevelScene offer no rebuild.
    std::unique_ptr<GameState> CreateRebuild() const override {
        return sceneKind_ == kLevelScene ? std::make_unique<Recorder>(name_ + "'", trace_, sceneKind_) : nullptr;
    }

    static constexpr int kLevelScene = 3;

    std::function<void()> onInit;

private:
    void Note(const std::string& what) { trace_.push_back(name_ + " " + what); }

    std::string name_;
    Trace& trace_;
    int sceneKind_;
};

class StateStack : public ::testing::Test {
protected:
    std::unique_ptr<Recorder> Make(const std::string& name, int kind = GameState::kNotAScene) {
        return std::make_unique<Recorder>(name, trace, kind);
    }
    // Hands over the trace so far and leaves an empty one, by swapping.
    Trace Take() {
        Trace taken;
        taken.swap(trace);
        return taken;
    }

    // Declared before the manager and so destroyed after it: states deleted with the manager still
    // write here.
    Trace trace;
    GameStateManager manager;
};

} // namespace

TEST_F(StateStack, RequestsWaitForNextApplyAndPushPausesThenPopResumes) {
    manager.PushState(Make("level"));
    // The pushed state is not current until ApplyRequest has run.
    EXPECT_EQ(manager.GetCurrentState(), nullptr);
    manager.ApplyRequest();
    manager.PushState(Make("menu"));
    // The menu is still only requested, so the update goes to the level.
    manager.Update();
    EXPECT_EQ(Take(), (Trace{"level Init", "level Update"}));
    manager.ApplyRequest();
    manager.PopState();
    manager.ApplyRequest();
    EXPECT_EQ(Take(), (Trace{"level Pause", "menu Init", "menu Cleanup", "menu deleted", "level Resume"}));
    EXPECT_TRUE(manager.IsRunning());
}

TEST_F(StateStack, SecondRequestReplacesFirstAndPopAfterPushLeavesItPending) {
    manager.PushState(Make("a"));
    manager.PushState(Make("b"));
    // There is room for one request. The replaced state is deleted without ever seeing Init, hence
    // without Cleanup.
    EXPECT_EQ(Take(), (Trace{"a deleted"}));
    manager.ApplyRequest();
    manager.PushState(Make("c"));
    // The pop takes the place of the push of c but does not delete it, so the trace below has no
    // "c deleted".
    manager.PopState();
    manager.ApplyRequest();
    EXPECT_EQ(Take(), (Trace{"b Init", "b Cleanup", "b deleted"}));
    EXPECT_FALSE(manager.IsRunning());
    // With an empty stack these calls must do nothing.
    manager.HandleEvents();
    manager.Draw();
    EXPECT_TRUE(Take().empty());
}

TEST_F(StateStack, SceneKindsClearStackOrRebuild) {
    struct Case {
        int topKind;
        bool pop;  // else change
        Trace expected;
        bool running;
    };
    // The kind of the top state decides how far a request reaches. Changing away from
    // kConfirmMainMenuScene or popping kEndScene clears the base as well, without resuming it; an
    // ordinary change replaces the top alone.
    const Case cases[] = {
        {GameStateManager::kConfirmMainMenuScene, false,
         {"top Cleanup", "top deleted", "base Cleanup", "base deleted", "new Init"}, true},
        {GameStateManager::kEndScene, true, {"top Cleanup", "top deleted", "base Cleanup", "base deleted"}, false},
        {3, false, {"top Cleanup", "top deleted", "new Init"}, true},
    };
    for (const Case& c : cases) {
        GameStateManager stack;
        stack.PushState(Make("base", 1));
        stack.ApplyRequest();
        stack.PushState(Make("top", c.topKind));
        stack.ApplyRequest();
        Take();
        if (c.pop) {
            stack.PopState();
        } else {
            stack.ChangeState(Make("new"));
        }
        stack.ApplyRequest();
        EXPECT_EQ(Take(), c.expected) << "kind " << c.topKind;
        EXPECT_EQ(stack.IsRunning(), c.running);
        stack.ClearAll();
        Take();
    }
}

TEST_F(StateStack, RestartPopRebuildsTopLevelOnNextFrameWithoutRequest) {
    // Popping the restart state first resumes the level as usual, and the rebuild follows in a
    // later ApplyRequest. The second round puts a request in between.
    for (bool requestFirst : {false, true}) {
        GameStateManager stack;
        stack.PushState(Make("level", Recorder::kLevelScene));
        stack.ApplyRequest();
        stack.PushState(Make("restart", GameStateManager::kRestartScene));
        stack.ApplyRequest();
        stack.PopState();
        stack.ApplyRequest();
        EXPECT_EQ(Take(), (Trace{"level Init", "level Pause", "restart Init", "restart Cleanup", "restart deleted",
                                 "level Resume"}));
        std::string rebuilt = "level";
        if (requestFirst) {  // a frame with a request carries it out and keeps the rebuild for later
            stack.PushState(Make("other", Recorder::kLevelScene));
            stack.ApplyRequest();
            EXPECT_EQ(Take(), (Trace{"level Pause", "other Init"}));
            // The rebuild goes to whichever state is on top when it runs, so it now hits "other"
            // and not "level".
            rebuilt = "other";
        }
        stack.ApplyRequest();
        EXPECT_EQ(Take(), (Trace{rebuilt + " Cleanup", rebuilt + " deleted", rebuilt + "' Init"}));
        // The rebuild happens once; a further call with nothing pending leaves the stack alone.
        stack.ApplyRequest();
        EXPECT_TRUE(Take().empty());
        // Without this, the stack's destructor would note deletions that the next round's first
        // comparison would pick up.
        stack.ClearAll();
        Take();
    }
}

TEST_F(StateStack, RequestMadeDuringInitIsKeptForNextFrame) {
    auto first = Make("first");
    // The request arrives while the first push is being carried out. If the manager cleared its
    // request after Init, this one would be lost.
    first->onInit = [this] { manager.ChangeState(Make("second")); };
    manager.PushState(std::move(first));
    manager.ApplyRequest();
    manager.ApplyRequest();
    EXPECT_EQ(Take(), (Trace{"first Init", "first Cleanup", "first deleted", "second Init"}));
}

TEST_F(StateStack, DestructionDeletesWithoutCleanup) {
    {
        GameStateManager stack;
        stack.PushState(Make("kept"));
        stack.ApplyRequest();
        stack.PushState(Make("pending"));
    }
    // The waiting state goes first, then the one on the stack, and neither gets Cleanup.
    EXPECT_EQ(Take(), (Trace{"kept Init", "pending deleted", "kept deleted"}));
}
