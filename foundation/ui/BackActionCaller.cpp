/*
 * Offers a method, bound by name, that passes a press on to BackManager; without a manager the
 * press does nothing.
 */
#include "foundation/ui/BackActionCaller.h"

#include "engine/data/Reflect.h"

#include "foundation/ui/BackManager.h"

void BackActionCaller::CallBackAction() {
    if (BackManager* manager = BackManager::instance()) manager->InvokeBackAction();
}

void BackActionCaller::Reflect(TypeBuilder<BackActionCaller>& t) {
    t.Method("CallBackAction", &BackActionCaller::CallBackAction);
}
