/*
 * Switches five kinds of enemy off in Start, counts time in Update, then switches them on again
 * and reports done. Both switches walk the owner's entity list afresh, so enemies are matched by
 * kind and not remembered between them.
 */
#include "events/DisableEnemy.h"

#include "ai/EnemyDistort.h"
#include "ai/EnemyDoll.h"
#include "ai/EnemyMother.h"
#include "ai/EnemyPatrolR.h"
#include "ai/EnemyStatic.h"
#include "core/Vector4.h"
#include "events/EnemyKinds.h"
#include "render/MeshC.h"
#include "world/Entity.h"

namespace {

// Its disabled flag, and no overlay on its first mesh.
template <class T>
void SetDisabled(const EntityList& list, bool disabled) {
    ForEachEnemy<T>(list, false, [disabled](T& enemy) {
        enemy.SetEnemyDisabled(disabled);
        if (MeshC* mesh = enemy.GetOwner()->template GetComponent<MeshC>()) {
            mesh->Set_ColorOverlay(Vector4(0.0f, 0.0f, 0.0f, 0.0f));
        }
    });
}

} // namespace

DisableEnemy::DisableEnemy() { AddField("duration", &duration, ""); }

void DisableEnemy::Start() {
    elapsed_ = 0.0f;
    SetEnemiesDisabled(true);
}

void DisableEnemy::Update(float dt) {
    // The test comes before the addition, so with a duration of 1 and steps of 0.5 the enemies are
    // released on the third Update, not the second.
    if (elapsed_ < duration) {
        elapsed_ += dt;
        return;
    }
    SetEnemiesDisabled(false);
    SetDone();
}

void DisableEnemy::SetEnemiesDisabled(bool disabled) const {
    const Entity* owner = GetOwner();
    const EntityList* list = owner != nullptr ? owner->GetEntityList() : nullptr;
    if (list == nullptr) {
        return;
    }
    SetDisabled<EnemyDistort>(*list, disabled);
    SetDisabled<EnemyPatrolR>(*list, disabled);
    SetDisabled<EnemyDoll>(*list, disabled);
    SetDisabled<EnemyStatic>(*list, disabled);
    SetDisabled<EnemyMother>(*list, disabled);
}
