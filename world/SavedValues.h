#pragma once

#include "core/SavedState.h"

class Entity;

// Writes stored values back into the components they came from (same type and ordinal on the
// entity). A value whose component or member is missing is logged and skipped.
void ApplySavedValues(const EntitySavedValues& values, Entity& entity);
