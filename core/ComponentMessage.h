#pragma once

class Component;

// The record a component's message slot receives. Key messages carry the
// KeyEventType as code, the virtual-key code as value and no sender.
struct ComponentMessage {
    int code = 0;
    int value = 0;
    Component* sender = nullptr;
};
