#pragma once

#include "core/MessageReceiver.h"

#include <array>
#include <vector>

enum KeyEventType { KeyPressed = 1, KeyReleased = 2, KeyHeld = 3 };

// Sends key pressed, held and released messages to registered receivers.
// The dispatcher never owns them. Receivers may add or remove listeners
// (themselves included) while a message is being dispatched: a removed
// listener gets nothing more, one added gets the next message.
class KeyEventDispatcher {
public:
    static KeyEventDispatcher* Instance();

    // The same receiver may be added twice.
    void AddListener(MessageReceiver* listener);
    // Removes the first entry naming the listener.
    void RemoveListener(MessageReceiver* listener);
    void Clear();

    // Once per frame, before Input::Update, whatever the focus: compares every
    // key with the previous poll (keys of InputDevices) and dispatches.
    void Poll();
    // Keys above 254 send nothing.
    void Dispatch(int key, KeyEventType code);

private:
    KeyEventDispatcher() = default;
    void Compact();

    std::vector<MessageReceiver*> listeners_;  // removed entries are null until the outermost dispatch ends
    std::array<bool, 255> wasDown_{};
    int dispatchDepth_ = 0;
};
