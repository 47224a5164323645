#pragma once

// The "vecEvents" field: a list of owned events and its cached copies.
// Completed with the event classes: EventListField.cpp defines these members and
// Serializable::AddField(name, EventList*, help), which appends an EventListField to
// FieldLists::eventLists. Reading makes events through the event factory by their element
// names ("Event name(...) does not exist in the library!" otherwise); writing gives the
// field element the "size" attribute and one element per event, named after its type;
// Pull and Push copy with Event::Clone (Pull also sets each copy's editor type).
#include "world/ObjectField.h"

#include <memory>
#include <vector>

class Event;
// The same list type as events/Event.h declares.
using EventList = std::vector<std::unique_ptr<Event>>;

// Appends a clone (Event::Clone) of every event of source to destination, in order.
void AppendEventClones(const EventList& source, EventList& destination);

class EventListField : public ObjectField {
public:
    EventListField(std::string fieldName, EventList* fieldMember, std::string helpText);
    ~EventListField() override;

    void Read(const tinyxml2::XMLElement& fieldElement) override;
    void Write(tinyxml2::XMLDocument& document, tinyxml2::XMLElement& fieldElement) const override;
    void Pull() override;
    void Push() override;

    EventList* member;
    EventList cache;
};
