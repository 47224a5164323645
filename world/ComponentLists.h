#pragma once

#include <memory>
#include <vector>

#include "world/ComponentType.h"

class Component;

// Helpers over an object's list of components.

// The first component of the list whose type is type; null when there is none.
Component* FindComponentByType(int type, const std::vector<Component*>& components);
Component* FindComponentByType(int type, const std::vector<std::unique_ptr<Component>>& components);
// A clone (Component::Clone) of each component, in the same order; a type without a factory is left out
// (the factory logs it).
std::vector<std::unique_ptr<Component>> CloneComponents(const std::vector<Component*>& components);
std::vector<std::unique_ptr<Component>> CloneComponents(const std::vector<std::unique_ptr<Component>>& components);
