/*
 * Turns the first trigger contact, or a direct call of PressButton, into a single lasting press.
 * The press runs the linked content event, shows the button pushed in and then announces it
 * through GameActions.
 */
#include "content/props/ButtonBehaviour.h"

#include "engine/audio/AudioSource.h"
#include "engine/data/Reflect.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/events/GameActions.h"

void ButtonBehaviour::Awake() {
    collider = GetComponent<Collider2D>();
}

// The collider is not examined: anything that enters the trigger presses the button.
void ButtonBehaviour::OnTriggerEnter2D(Collider2D*) {
    PressButton();
}

void ButtonBehaviour::PressButton() {
    if (pressed) return;
    // Set before linkedAction runs, so an action that leads back to PressButton does not press
    // twice.
    pressed = true;
    linkedAction.Invoke();
    transform()->SetLocalPosition(transform()->localPosition() + pushOffset);
    if (buttonActivationSound) buttonActivationSound->Play();
    // A pressed button needs no more contacts, so its collider goes off.
    if (collider) collider->SetEnabled(false);
    if (changeSpriteAfterPressed && buttonSprite) buttonSprite->SetSprite(pressedSprite);
    GameActions::OnButtonPropPressed.Invoke();
}

void ButtonBehaviour::Reflect(TypeBuilder<ButtonBehaviour>& b) {
    b.Field("linkedAction", &ButtonBehaviour::linkedAction)
        .Field("changeSpriteAfterPressed", &ButtonBehaviour::changeSpriteAfterPressed)
        .Field("pressedSprite", &ButtonBehaviour::pressedSprite)
        .Field("buttonSprite", &ButtonBehaviour::buttonSprite)
        .Field("buttonActivationSound", &ButtonBehaviour::buttonActivationSound)
        .Field("pushOffset", &ButtonBehaviour::pushOffset)
        .Method("PressButton", &ButtonBehaviour::PressButton);
}
