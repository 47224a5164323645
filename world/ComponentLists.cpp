/*
 * Searches and clones component lists held either as raw pointers or as owning pointers. The Raw
 * overloads hide that difference, so one template per task serves both public forms. Entries must
 * not be null, as neither template checks.
 */
#include "world/ComponentLists.h"

#include "world/Component.h"

namespace {

Component* Raw(Component* component) { return component; }
Component* Raw(const std::unique_ptr<Component>& component) { return component.get(); }

template <class List>
Component* FindIn(int type, const List& components) {
    // The first match in list order wins, and null means that none was found.
    for (const auto& component : components) {
        if (Raw(component)->GetType() == type) {
            return Raw(component);
        }
    }
    return nullptr;
}

template <class List>
std::vector<std::unique_ptr<Component>> CloneAll(const List& components) {
    std::vector<std::unique_ptr<Component>> clones;
    clones.reserve(components.size());
    for (const auto& component : components) {
        // A component whose Clone gives null is left out, so the result can be shorter and its
        // positions need not line up with the source.
        if (std::unique_ptr<Component> clone = Raw(component)->Clone()) {
            clones.push_back(std::move(clone));
        }
    }
    return clones;
}

} // namespace

Component* FindComponentByType(int type, const std::vector<Component*>& components) { return FindIn(type, components); }

Component* FindComponentByType(int type, const std::vector<std::unique_ptr<Component>>& components) {
    return FindIn(type, components);
}

std::vector<std::unique_ptr<Component>> CloneComponents(const std::vector<Component*>& components) {
    return CloneAll(components);
}

std::vector<std::unique_ptr<Component>> CloneComponents(const std::vector<std::unique_ptr<Component>>& components) {
    return CloneAll(components);
}
