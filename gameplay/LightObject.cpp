/*
 * Tests for component and ID prefix together; the comparison is case-sensitive, and an ID under
 * five characters fails.
 */
#include "gameplay/LightObject.h"

#include "render/LightC.h"
#include "world/Entity.h"
#include "world/IdentifierC.h"

bool IsLightObject(const Entity& entity) {
    const IdentifierC* identifier = entity.GetComponent<IdentifierC>();
    return entity.GetComponent<LightC>() != nullptr && identifier != nullptr &&
           identifier->id.compare(0, 5, "Light") == 0;
}
