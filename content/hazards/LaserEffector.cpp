/*
 * Turns a laser contact into one of two content events, never both, chosen by the caller's flag.
 */
#include "content/hazards/LaserEffector.h"

#include "engine/data/Reflect.h"

void LaserEffector::OnLaserEnter(bool explosion) {
    if (explosion) {
        OnLaserExplosionAction.Invoke();
    } else {
        OnLaserEnterAction.Invoke();
    }
}

// Removes the whole object, not just this component, so its other components go too.
void LaserEffector::DestroyGameObject() {
    Object::Destroy(gameObject());
}

void LaserEffector::Reflect(TypeBuilder<LaserEffector>& b) {
    b.Field("OnLaserEnterAction", &LaserEffector::OnLaserEnterAction)
        .Field("OnLaserExplosionAction", &LaserEffector::OnLaserExplosionAction);
    b.Method("OnLaserEnter", &LaserEffector::OnLaserEnter)
        .Method("DestroyGameObject", &LaserEffector::DestroyGameObject);
}
