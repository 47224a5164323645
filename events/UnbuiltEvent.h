#pragma once

#include "events/Event.h"

// A kind whose parameters load, save and copy while the components it acts on are not built yet:
// each run logs that it has no effect and finishes in Start.
class UnbuiltEvent : public Event {
public:
    void Start() override;
};
