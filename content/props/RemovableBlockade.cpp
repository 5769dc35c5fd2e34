/*
 * Takes a barrier away by disabling its collider and lowering its picture, and brings it back by
 * undoing both. Awake records where the picture stands, which AppearBlockade later restores,
 * either on request or after the wait that HideBlockade starts when canAppearAgain is set.
 */
#include "content/props/RemovableBlockade.h"

#include "engine/data/Reflect.h"
#include "engine/physics/Collider2D.h"

void RemovableBlockade::Awake() {
    collider = GetComponent<Collider2D>();
    if (visualBlockadeTransform) {
        Vector3 p = visualBlockadeTransform->localPosition();
        startPosition = {p.x, p.y};
    }
}

void RemovableBlockade::HideBlockade() {
    if (collider) collider->SetEnabled(false);
    // This is a fixed local position, not an offset: a picture that stood at (1, 0.5) goes to (0,
    // -0.75), so the way back relies on startPosition.
    if (visualBlockadeTransform) visualBlockadeTransform->SetLocalPosition({0, -0.75f, 0});
    // Each hide starts its own wait; a second hide before the first wait ends does not put the
    // return off.
    if (canAppearAgain) StartCoroutine(WaitForAppear());
}

void RemovableBlockade::AppearBlockade() {
    if (collider) collider->SetEnabled(true);
    if (visualBlockadeTransform)
        visualBlockadeTransform->SetLocalPosition({startPosition.x, startPosition.y, 0});
}

Routine RemovableBlockade::WaitForAppear() {
    co_await WaitForSeconds(timeToAppearAgain);
    AppearBlockade();
}

void RemovableBlockade::Reflect(TypeBuilder<RemovableBlockade>& b) {
    using C = RemovableBlockade;
    b.Field("visualBlockadeTransform", &C::visualBlockadeTransform)
        .Field("canAppearAgain", &C::canAppearAgain)
        .Field("timeToAppearAgain", &C::timeToAppearAgain);
    b.Method("HideBlockade", &C::HideBlockade).Method("AppearBlockade", &C::AppearBlockade);
}
