/*
 * Clones an event by saving it into a temporary XML element and loading that into a new event, so
 * apart from the two type numbers only what Save writes carries over.
 */
#include "events/Event.h"

#include <tinyxml2.h>

#include "world/Factories.h"

std::unique_ptr<Event> Event::Clone() const {
    std::unique_ptr<Event> copy = CreateEvent(type_);
    if (copy == nullptr) {
        return nullptr;
    }
    tinyxml2::XMLDocument document;
    tinyxml2::XMLElement* root = document.NewElement("Root");
    document.InsertEndChild(root);
    tinyxml2::XMLElement* element = document.NewElement("Event");
    root->InsertEndChild(element);
    Save(document, element);
    copy->Load(element);
    copy->SetType(type_);
    copy->SetEditorType(editorType_);
    return copy;
}
