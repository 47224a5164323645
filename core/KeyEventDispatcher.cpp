/*
 * Turns the polled keyboard state into pressed, held and released messages for the registered
 * receivers. Poll compares the keys with the state kept from the previous poll and hands the
 * results to Dispatch, which calls the receivers in list order. While a dispatch runs, removal
 * only nulls entries, and the outermost dispatch compacts the list as it ends.
 */
#include "core/KeyEventDispatcher.h"

#include "platform/InputDevices.h"

#include <algorithm>

KeyEventDispatcher* KeyEventDispatcher::Instance() {
    static KeyEventDispatcher dispatcher;
    return &dispatcher;
}

void KeyEventDispatcher::AddListener(MessageReceiver* listener) { listeners_.push_back(listener); }

void KeyEventDispatcher::RemoveListener(MessageReceiver* listener) {
    const auto found = std::find(listeners_.begin(), listeners_.end(), listener);
    if (found == listeners_.end()) {
        return;
    }
    // Erasing during a dispatch would shift later entries down, and the running loop would skip
    // one.
    if (dispatchDepth_ > 0) {
        *found = nullptr;
    } else {
        listeners_.erase(found);
    }
}

void KeyEventDispatcher::Clear() {
    if (dispatchDepth_ > 0) {
        std::fill(listeners_.begin(), listeners_.end(), nullptr);
    } else {
        listeners_.clear();
    }
}

void KeyEventDispatcher::Poll() {
    const KeyboardState& keys = InputDevices::Instance().Keys();
    for (int key = 0; key < static_cast<int>(wasDown_.size()); ++key) {
        const bool down = keys.IsDown(key);
        // A key down for two polls and then up gives pressed and held, then held, then released.
        if (down && !wasDown_[key]) {
            Dispatch(key, KeyPressed);
            Dispatch(key, KeyHeld);
        } else if (wasDown_[key]) {
            Dispatch(key, down ? KeyHeld : KeyReleased);
        }
        wasDown_[key] = down;
    }
}

void KeyEventDispatcher::Dispatch(int key, KeyEventType code) {
    if (key < 0 || key > 254) {
        return;
    }
    const ComponentMessage message{code, key, nullptr};
    // Compacts when the outermost dispatch ends, also when a listener throws.
    struct DepthGuard {
        KeyEventDispatcher& dispatcher;
        explicit DepthGuard(KeyEventDispatcher& d) : dispatcher(d) { ++dispatcher.dispatchDepth_; }
        ~DepthGuard() {
            if (--dispatcher.dispatchDepth_ == 0) {
                dispatcher.Compact();
            }
        }
    } guard(*this);
    // Listeners added during this dispatch lie beyond count.
    const std::size_t count = listeners_.size();
    // Indexed, because OnMessage may add a listener and reallocate the vector, which would
    // invalidate iterators.
    for (std::size_t i = 0; i < count; ++i) {
        if (listeners_[i] != nullptr) {
            listeners_[i]->OnMessage(message);
        }
    }
}

void KeyEventDispatcher::Compact() { listeners_.erase(std::remove(listeners_.begin(), listeners_.end(), nullptr), listeners_.end()); }
