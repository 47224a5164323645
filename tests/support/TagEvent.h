#pragma once

#include <string>
#include <vector>

#include "events/Event.h"

// Stands in for an event kind in tests: records its "Tag" text when it starts and is done at once.
class TagEvent final : public Event {
public:
    TagEvent() { AddField("Tag", &tag, ""); }
    void Start() override {
        Recorded().push_back(tag);
        SetDone();
    }
    // The tags recorded so far, oldest first.
    static std::vector<std::string>& Recorded() {
        static std::vector<std::string> recorded;
        return recorded;
    }

    std::string tag;
};

// An event-list field holding one "Wait" event with the tag (tests put TagEvent in the place of "Wait").
inline std::string TaggedList(const std::string& field, const std::string& tag) {
    return "<" + field + " size=\"1\"><Wait><strings><Tag>" + tag + "</Tag></strings></Wait></" + field + ">";
}
