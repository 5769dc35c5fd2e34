/*
 * Wraps a boss stage's references so that unset ones do no harm: without a stand point the
 * position is a default vector, and without a props group the calls on it do nothing.
 */
#include "content/bosses/BossStage.h"

#include "engine/data/Reflect.h"

Vector3 BossStage::Position() const {
    return position ? position->position() : Vector3{};
}

void BossStage::ActivateObjects(bool active) {
    if (stageObjectsHolder) stageObjectsHolder->SetActive(active);
}

void BossStage::DestroyObjects() {
    if (stageObjectsHolder) Object::Destroy(stageObjectsHolder.get());
}

void BossStage::Reflect(TypeBuilder<BossStage>& b) {
    b.Field("position", &BossStage::position)
        .Field("changeRotation", &BossStage::changeRotation)
        .Field("stageObjectsHolder", &BossStage::stageObjectsHolder);
}
