/*
 * Joins BackManager's stack when enabled and leaves it when disabled, so the order of enabling
 * decides which listener a press reaches. The press then raises the event wired in the content.
 */
#include "foundation/ui/BackActionListener.h"

#include "engine/data/Reflect.h"

#include "foundation/ui/BackManager.h"

void BackActionListener::OnEnable() {
    if (BackManager* manager = BackManager::instance()) manager->RegisterObject(this);
}

void BackActionListener::OnDisable() {
    // The manager may be null here, and then there is no list to leave.
    if (BackManager* manager = BackManager::instance()) manager->UnregisterObject(this);
}

void BackActionListener::OnBackAction() {
    onBackAction.Invoke();
}

void BackActionListener::Reflect(TypeBuilder<BackActionListener>& t) {
    t.Field("onBackAction", &BackActionListener::onBackAction)
        .Method("OnBackAction", &BackActionListener::OnBackAction);
}
