/*
 * Runs a button through press, countdown and return. PressButton, called by content or by a
 * collider entering the trigger, raises OnPressed, shifts the button and starts Countdown, which
 * turns the arrow there and back and raises OnUnpressed in between. isPressed spans the whole
 * sequence and keeps a second one from starting.
 */
#include "content/props/TimedButton.h"

#include "engine/data/Reflect.h"
#include "engine/render/SpriteRenderer.h"

void TimedButton::Awake() {
    renderer = GetComponent<SpriteRenderer>();
    arrowStartRotation = arrowRotationMinMax.x;
    arrowEndRotation = arrowRotationMinMax.y;
    SetArrow(arrowStartRotation);
}

void TimedButton::SetArrow(float degrees) {
    if (arrowTransform) arrowTransform->SetLocalEulerAngles({0, 0, degrees});
}

void TimedButton::OnTriggerEnter2D(Collider2D*) {
    PressButton();
}

void TimedButton::PressButton() {
    if (isPressed) return;
    // Set before the event is raised, so a listener that calls PressButton again returns at the
    // guard.
    isPressed = true;
    OnPressed.Invoke();
    if (pushTransform)
        pushTransform->SetLocalPosition(pushTransform->localPosition() + pressedOffset);
    StartCoroutine(Countdown());
}

Routine TimedButton::TurnArrow(float from, float to, float seconds) {
    // The last angle drawn usually falls short of the target, as t seldom lands exactly on
    // seconds. For zero seconds the body runs once, with the factor 1 in place of a division by
    // zero.
    for (float t = 0; t <= seconds; t += Time::deltaTime()) {
        SetArrow(Mathf::LerpAngle(from, to, seconds > 0 ? t / seconds : 1.0f));
        co_await NextFrame();
    }
}

Routine TimedButton::Countdown() {
    co_await TurnArrow(arrowStartRotation, arrowEndRotation, timeToUnpress);
    OnUnpressed.Invoke();
    co_await TurnArrow(arrowEndRotation, arrowStartRotation, unpressAnimationTime);
    // Takes back the offset PressButton added. The shift is relative, so the two must stay paired
    // or the button would creep away from its place.
    if (pushTransform)
        pushTransform->SetLocalPosition(pushTransform->localPosition() - pressedOffset);
    SetArrow(arrowStartRotation);
    // Cleared last: with the default times the button accepts a press again about 2.5 seconds
    // after the previous one, although OnUnpressed came at about 2.
    isPressed = false;
}

void TimedButton::Reflect(TypeBuilder<TimedButton>& b) {
    b.Field("timeToUnpress", &TimedButton::timeToUnpress)
        .Field("unpressAnimationTime", &TimedButton::unpressAnimationTime)
        .Field("pushTransform", &TimedButton::pushTransform)
        .Field("pressedOffset", &TimedButton::pressedOffset)
        .Field("arrowTransform", &TimedButton::arrowTransform)
        .Field("arrowRotationMinMax", &TimedButton::arrowRotationMinMax)
        .Field("OnPressed", &TimedButton::OnPressed)
        .Field("OnUnpressed", &TimedButton::OnUnpressed)
        .Method("PressButton", &TimedButton::PressButton);
}
