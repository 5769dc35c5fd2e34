/*
 * Flips between two states when something enters its trigger or when ToggleLever is called. The
 * flip changes isPressed, fires the matching event and sound at once, and then starts Swing to
 * turn the handle. canBePressed is the lock between them: Swing clears it at its start and sets it
 * again at its end, and ToggleLever ignores calls that come in between.
 */
#include "content/props/Lever.h"

#include "engine/audio/AudioSource.h"
#include "engine/data/Reflect.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/events/GameActions.h"

void Lever::Awake() {
    // Prevents a division by zero; a time of zero or less becomes a swing that is over almost at
    // once. The default 0.25 gives a toggleSpeed of 4 swings a second.
    if (toggleTime <= 0) toggleTime = 0.0001f;
    toggleSpeed = 1.0f / toggleTime;
    renderer = GetComponent<SpriteRenderer>();
    canBePressed = true;
    weaponLayer = LayerMask::NameToLayer("Weapon");
}

void Lever::ToggleLever() {
    if (!canBePressed) return;
    const bool wasPressed = isPressed;
    // Changed before the events fire, so listeners see the new state while the handle has yet to
    // move.
    isPressed = !wasPressed;
    if (isPressed) {
        OnPressed.Invoke();
        if (leverOnSound) leverOnSound->Play();
    } else {
        OnUnpressed.Invoke();
        if (leverOffSound) leverOffSound->Play();
    }
    // Reported once in the life of this lever, however often it is flipped.
    if (!achievementProgressUpdated) {
        achievementProgressUpdated = true;
        GameActions::OnLeverSwitched.Invoke();
    }
    const float released = handleRotationMinMax.x;
    const float pressed = handleRotationMinMax.y;
    StartCoroutine(isPressed ? Swing(released, pressed) : Swing(pressed, released));
}

Routine Lever::Swing(float from, float to) {
    canBePressed = false;
    float p = 0;
    while (p < 1) {
        if (handleTransform)
            handleTransform->SetLocalEulerAngles({0, 0, Mathf::LerpAngle(from, to, p)});
        co_await NextFrame();
        p += toggleSpeed * Time::deltaTime();
    }
    // The loop can end short of the target angle. At 0.1 s a frame and speed 4, p runs 0, 0.4,
    // 0.8, 1.2, so the last angle drawn is at 0.8 and this line completes the turn.
    if (handleTransform) handleTransform->SetLocalEulerAngles({0, 0, to});
    canBePressed = true;
}

void Lever::OnLeverTriggerEnter(Collider2D* other) {
    // Colliders on the "Weapon" layer don't flip the lever; the handle's trigger comes through
    // here too and follows the same rule.
    if (!other || other->gameObject()->layer() == weaponLayer) return;
    ToggleLever();
}

void Lever::OnTriggerEnter2D(Collider2D* other) {
    OnLeverTriggerEnter(other);
}

void Lever::Reflect(TypeBuilder<Lever>& b) {
    b.Field("handleTransform", &Lever::handleTransform)
        .Field("handleRotationMinMax", &Lever::handleRotationMinMax)
        .Field("toggleTime", &Lever::toggleTime)
        .Field("OnPressed", &Lever::OnPressed)
        .Field("OnUnpressed", &Lever::OnUnpressed)
        .Field("leverOnSound", &Lever::leverOnSound)
        .Field("leverOffSound", &Lever::leverOffSound)
        .Field("isPressed", &Lever::isPressed)
        .Method("ToggleLever", &Lever::ToggleLever);
}
