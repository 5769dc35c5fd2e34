/*
 * Reacts to a trigger entry by firing an event, then hiding the push object and switching its own
 * collider off.
 */
#include "content/explosives/DestructableButton.h"

#include "engine/data/Reflect.h"
#include "engine/physics/Collider2D.h"

void DestructableButton::Awake() {
    collider = GetComponent<Collider2D>();
}

void DestructableButton::OnTriggerEnter2D(Collider2D*) {
    if (pressed_) return;
    // Set before the event, so a handler that causes another entry cannot fire it twice.
    pressed_ = true;
    OnPressed.Invoke();
    if (pushObject) pushObject->SetActive(false);
    if (collider) collider->SetEnabled(false);
}

void DestructableButton::Reflect(TypeBuilder<DestructableButton>& b) {
    b.Field("pushObject", &DestructableButton::pushObject)
        .Field("OnPressed", &DestructableButton::OnPressed);
}
