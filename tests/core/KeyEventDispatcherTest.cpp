/*
 * Checks the dispatcher that turns key states into messages for a list of listeners. Poll reads
 * the shared keyboard state and sends what it finds, while Dispatch sends one message straight
 * away. Listeners write what they get into a common log, and they may change the list or dispatch
 * again while being called, which the last test covers.
 */
#include "core/KeyEventDispatcher.h"
#include "platform/InputDevices.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Logs "name code value", where the value is the key, and can then run a test's own action.
struct Listener : MessageReceiver {
    std::string name;
    std::vector<std::string>* log = nullptr;
    std::function<void()> onMessage;
    void OnMessage(ComponentMessage message) override {
        log->push_back(name + " " + std::to_string(message.code) + " " + std::to_string(message.value));
        EXPECT_EQ(message.sender, nullptr);
        if (onMessage) {
            onMessage();
        }
    }
};

class KeyEventDispatcherTest : public testing::Test {
protected:
    void SetUp() override {
        // The dispatcher is a single shared object, so listeners from another test must go first.
        dispatcher->Clear();
        a.name = "a";
        b.name = "b";
        c.name = "c";
        a.log = b.log = c.log = &log;
    }
    void TearDown() override {
        dispatcher->Clear();
        InputDevices::Instance().Keys().ReleaseAll();
        // With no listeners left, this poll makes the dispatcher forget keys that were down, so
        // the next test does not receive their release.
        dispatcher->Poll();
    }

    KeyEventDispatcher* dispatcher = KeyEventDispatcher::Instance();
    Listener a, b, c;
    std::vector<std::string> log;
};

} // namespace

TEST_F(KeyEventDispatcherTest, PollSendsPressedHeldThenReleased) {
    dispatcher->AddListener(&a);
    KeyboardState& keys = InputDevices::Instance().Keys();
    keys.SetDown(0x41, true);
    dispatcher->Poll();
    dispatcher->Poll();
    keys.SetDown(0x41, false);
    dispatcher->Poll();
    dispatcher->Poll();
    // Code 1 is pressed, 3 held and 2 released; 65 is 0x41. The log is compared as a whole over
    // the four polls.
    const std::vector<std::string> expected = {"a 1 65", "a 3 65", "a 3 65", "a 2 65"};
    EXPECT_EQ(log, expected);
}

TEST_F(KeyEventDispatcherTest, DispatchOrderDuplicatesRemovalAndRange) {
    dispatcher->AddListener(&a);
    dispatcher->AddListener(&b);
    // A listener may be in the list twice and is then called twice.
    dispatcher->AddListener(&a);
    // 255 and -1 lie outside the accepted keys and send nothing; 254 below is still accepted.
    dispatcher->Dispatch(255, KeyPressed);
    dispatcher->Dispatch(-1, KeyPressed);
    EXPECT_TRUE(log.empty());
    // Removes only the first entry of a, so the second one, behind b, remains. Removing c, which
    // was never added, changes nothing.
    dispatcher->RemoveListener(&a);
    dispatcher->RemoveListener(&c);
    dispatcher->Dispatch(254, KeyHeld);
    const std::vector<std::string> expected = {"b 3 254", "a 3 254"};
    EXPECT_EQ(log, expected);
}

TEST_F(KeyEventDispatcherTest, ListenersChangingTheListDuringDispatch) {
    // a removes itself and c (not yet reached), and adds b, which waits for the next message.
    a.onMessage = [&] {
        dispatcher->RemoveListener(&a);
        dispatcher->RemoveListener(&c);
        dispatcher->AddListener(&b);
    };
    dispatcher->AddListener(&a);
    dispatcher->AddListener(&c);
    dispatcher->Dispatch(10, KeyPressed);
    // c was removed before its turn and b came too late for this message, so only a is logged.
    EXPECT_EQ(log, std::vector<std::string>{"a 1 10"});
    log.clear();
    dispatcher->Dispatch(11, KeyPressed);
    EXPECT_EQ(log, std::vector<std::string>{"b 1 11"});

    // Clearing inside a dispatch stops it; a nested dispatch sees the same list.
    log.clear();
    c.onMessage = [&] { dispatcher->Clear(); };
    dispatcher->AddListener(&c);
    dispatcher->AddListener(&a);
    b.onMessage = [&] {
        b.onMessage = nullptr;
        dispatcher->Dispatch(12, KeyHeld);
    };
    dispatcher->Dispatch(13, KeyPressed);
    // The list is b, c, a. While b handles 13 it dispatches 12, which reaches b and then c, and c
    // clears the list. That ends both dispatches, so c never sees 13 and a gets nothing.
    const std::vector<std::string> expected = {"b 1 13", "b 3 12", "c 3 12"};
    EXPECT_EQ(log, expected);
    log.clear();
    dispatcher->Dispatch(14, KeyPressed);
    EXPECT_TRUE(log.empty());
}
