/*
 * Collects a body's wounds once, in Awake, and passes each later call on to the ones that still
 * exist.
 */
#include "content/enemies/WoundsManager.h"

#include "content/enemies/EnemyWound.h"
#include "content/enemies/SwitchedOnChildren.h"
#include "engine/data/Reflect.h"

void WoundsManager::Awake() {
    // A wound under an object that is switched off at this moment is left out, and switching it on
    // later does not add it.
    wounds.clear();
    for (EnemyWound* wound : SwitchedOnInChildren<EnemyWound>(*this)) wounds.emplace_back(wound);
}

void WoundsManager::EnableWounds(bool withParticles) {
    for (const Ref<EnemyWound>& wound : wounds) {
        // A wound can be destroyed before its manager, so the handle is tested first.
        if (wound) wound->EnableWound(withParticles);
    }
}

void WoundsManager::DisableWounds() {
    for (const Ref<EnemyWound>& wound : wounds) {
        if (wound) wound->DisableWound();
    }
}

void WoundsManager::SetReactionOnBullet(bool react) {
    for (const Ref<EnemyWound>& wound : wounds) {
        if (wound) wound->reactOnBullet = react;
    }
}

void WoundsManager::Reflect(TypeBuilder<WoundsManager>& b) {
    b.Method("EnableWounds", &WoundsManager::EnableWounds)
        .Method("DisableWounds", &WoundsManager::DisableWounds)
        .Method("SetReactionOnBullet", &WoundsManager::SetReactionOnBullet);
}
