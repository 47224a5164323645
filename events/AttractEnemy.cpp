/*
 * Reports the owner's position to three enemy kinds in its entity list, one pass per kind, and
 * finishes at once.
 */
#include "events/AttractEnemy.h"

#include "ai/EnemyDistort.h"
#include "ai/EnemyMother.h"
#include "ai/EnemyPatrolR.h"
#include "events/EnemyKinds.h"
#include "world/Entity.h"
#include "world/TransformC.h"

AttractEnemy::AttractEnemy() { AddField("Intensity", &Intensity, ""); }

void AttractEnemy::Start() {
    SetDone();
    const Entity* owner = GetOwner();
    const EntityList* list = owner != nullptr ? owner->GetEntityList() : nullptr;
    if (list == nullptr) {
        return;
    }
    // Held by value, so all three passes use the same point even if a callback moves the owner.
    const Vector2D noise = owner->GetTransform().position;
    ForEachEnemy<EnemyPatrolR>(*list, true, [&](EnemyPatrolR& enemy) { enemy.Attract(noise, Intensity); });
    ForEachEnemy<EnemyDistort>(*list, true, [&](EnemyDistort& enemy) { enemy.Attract(noise); });
    ForEachEnemy<EnemyMother>(*list, true, [&](EnemyMother& enemy) { enemy.AlertAt(noise, false); });
}
