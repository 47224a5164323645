/*
 * Puts an entity's saved values back, one list per value type, through the same template.
 */
#include "world/SavedValues.h"

#include <string>

#include "core/Model.h"
#include "world/Component.h"
#include "world/Entity.h"

namespace {

template <typename T>
void ApplyKind(const std::vector<SavedValue<T>>& values, Entity& entity) {
    for (const SavedValue<T>& saved : values) {
        // Type and ordinal together pick the component, so an entity with two of one type gets
        // each value back in the right one.
        Component* component = entity.GetComponent(saved.componentType, saved.ordinal);
        if (component == nullptr) {
            Model::Instance()->GetLogger().Log(true, 1, "Saved value of ", std::string(ComponentName(saved.componentType)),
                                               " id ", entity.id, " has no component to go to; skipped.");
            // One lost component does not keep the remaining values from being restored.
            continue;
        }
        component->RestoreSavedValue(saved, entity.id);
    }
}

} // namespace

void ApplySavedValues(const EntitySavedValues& values, Entity& entity) {
    ApplyKind(values.ints, entity);
    ApplyKind(values.floats, entity);
    ApplyKind(values.bools, entity);
    ApplyKind(values.vec2ds, entity);
}
