#pragma once

#include "core/ComponentMessage.h"

// Anything that takes component messages; components are message receivers.
class MessageReceiver {
public:
    virtual ~MessageReceiver() = default;
    virtual void OnMessage(ComponentMessage message) = 0;
};
