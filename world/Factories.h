#pragma once

#include <map>
#include <memory>
#include <string_view>

#include "world/ComponentType.h"
#include "world/EventType.h"

class Component;
class Event;

using ComponentFactory = std::unique_ptr<Component> (*)();
using EventFactory = std::unique_ptr<Event> (*)();
using ComponentFactoryMap = std::map<ComponentType, ComponentFactory>;
using EventFactoryMap = std::map<EventType, EventFactory>;

// Every member starts from its default member initialiser (zero, false, null, empty).
template <class T, class Base>
std::unique_ptr<Base> Create() {
    return std::make_unique<T>();
}

// Insert the factory of every table entry, in key order; existing entries are kept.
void RegisterComponentFactories(ComponentFactoryMap& map);
void RegisterEventFactories(EventFactoryMap& map);

// The process-wide maps, filled on first use.
ComponentFactoryMap& ComponentFactories();
EventFactoryMap& EventFactories();

// A new component or event of a type with its type set; null, with one ERROR line, for a type
// that has no factory.
std::unique_ptr<Component> CreateComponent(ComponentType type);
std::unique_ptr<Event> CreateEvent(EventType type);

// The same from an XML element name; a name not in the table logs
// "Component name(<name>) does not exist in the library!" (or "Event name(...)").
std::unique_ptr<Component> CreateComponentNamed(std::string_view name);
std::unique_ptr<Event> CreateEventNamed(std::string_view name);
