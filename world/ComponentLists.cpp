#include "world/ComponentLists.h"

#include "world/Component.h"

Component* FindComponentByType(int type, const std::vector<Component*>& components) {
    for (Component* component : components) {
        if (component->GetType() == type) {
            return component;
        }
    }
    return nullptr;
}

std::vector<std::unique_ptr<Component>> CloneComponents(const std::vector<Component*>& components) {
    std::vector<std::unique_ptr<Component>> clones;
    clones.reserve(components.size());
    for (Component* component : components) {
        if (std::unique_ptr<Component> clone = component->Clone()) {
            clones.push_back(std::move(clone));
        }
    }
    return clones;
}
