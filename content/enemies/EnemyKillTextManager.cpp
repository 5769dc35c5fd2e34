#include "content/enemies/EnemyKillTextManager.h"

#include "engine/data/Reflect.h"

void EnemyKillTextManager::Awake() {
    if (instance() && instance() != this) {
        Object::Destroy(gameObject());
        return;
    }
    instance_ = Ref<EnemyKillTextManager>(this);
    Object::DontDestroyOnLoad(gameObject());
}

void EnemyKillTextManager::DisplayText(Vector3) {
    ++displayCounter;
}

void EnemyKillTextManager::Reflect(TypeBuilder<EnemyKillTextManager>& b) {
    b.Field("displayCounter", &EnemyKillTextManager::displayCounter);
}
