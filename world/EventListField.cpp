/*
 * Keeps two lists of events per field, the owner's own list and an editing cache, and moves data
 * between them by cloning, so neither shares an event with the other. Reading fills the owner's
 * list, while writing takes the cache, so a Pull has to come between a Read and a Write.
 */
#include "world/EventListField.h"

#include <tinyxml2.h>

#include "events/Event.h"
#include "world/Factories.h"
#include "world/Serializable.h"

namespace {

void CopyEvents(const EventList& source, EventList& destination) {
    destination.clear();
    AppendEventClones(source, destination);
}

} // namespace

// Null events and null clones are skipped, so destination gains no null entry. The two lists must
// differ, since growing the list being iterated would invalidate the loop.
void AppendEventClones(const EventList& source, EventList& destination) {
    for (const std::unique_ptr<Event>& event : source) {
        std::unique_ptr<Event> copy = event != nullptr ? event->Clone() : nullptr;
        if (copy != nullptr) {
            destination.push_back(std::move(copy));
        }
    }
}

EventListField::EventListField(std::string fieldName, EventList* fieldMember, std::string helpText)
    : ObjectField(std::move(fieldName), std::move(helpText)), member(fieldMember) {}

// Defined here, where Event is complete, because destroying the cache deletes events.
EventListField::~EventListField() = default;

void EventListField::Read(const tinyxml2::XMLElement& fieldElement) {
    member->clear();
    // Goes by the child elements and ignores the "size" attribute; unknown names are left out.
    for (const tinyxml2::XMLElement* item = fieldElement.FirstChildElement(); item != nullptr;
         item = item->NextSiblingElement()) {
        std::unique_ptr<Event> event = CreateEventNamed(item->Name());
        if (event != nullptr) {
            event->Load(item);
            member->push_back(std::move(event));
        }
    }
}

void EventListField::Write(tinyxml2::XMLDocument& document, tinyxml2::XMLElement& fieldElement) const {
    fieldElement.SetAttribute("size", static_cast<unsigned>(cache.size()));
    for (const std::unique_ptr<Event>& event : cache) {
        tinyxml2::XMLElement* item = document.NewElement(std::string(EventName(event->GetType())).c_str());
        fieldElement.InsertEndChild(item);
        event->Save(document, item);
    }
}

void EventListField::Pull() {
    CopyEvents(*member, cache);
    for (std::size_t i = 0; i < cache.size() && i < member->size(); ++i) {
        cache[i]->SetEditorType((*member)[i]->GetType());
    }
}

// Replaces the owner's events with new objects, so pointers to the old ones no longer hold after
// it.
void EventListField::Push() { CopyEvents(cache, *member); }

void Serializable::AddField(std::string name, std::vector<std::unique_ptr<Event>>* member,
                            std::string help) {
    GetFields().eventLists.push_back(std::make_unique<EventListField>(name, member, help));
}
