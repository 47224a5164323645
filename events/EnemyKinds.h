#pragma once

#include "world/Component.h"
#include "world/EntityList.h"

// Every component of kind T in the list, in the list's order; components switched off are left out
// when `enabledOnly`.
template <class T, class Action>
void ForEachEnemy(const EntityList& list, bool enabledOnly, Action action) {
    for (Component* component : list.GetComponents(T::kType)) {
        if (!enabledOnly || !component->IsDisabled()) {
            action(*static_cast<T*>(component));
        }
    }
}
