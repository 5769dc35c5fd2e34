/*
 * Declares a button whose linked action, sound and pressed look are set in content.
 */
#pragma once
#include <memory>

#include "engine/core/Core.h"
#include "engine/data/ContentEvent.h"

class AudioSource;
class Collider2D;
class Sprite;
class SpriteRenderer;

// A button pressed for good by whatever is shot or thrown into it.
class ButtonBehaviour : public MonoBehaviour {
public:
    ContentEvent<> linkedAction;
    bool changeSpriteAfterPressed = false;
    std::shared_ptr<Sprite> pressedSprite;
    Ref<SpriteRenderer> buttonSprite;
    Ref<AudioSource> buttonActivationSound;
    // Added to the local position, so it is measured along the parent's axes.
    Vector3 pushOffset;
    Ref<Collider2D> collider;
    // Nothing in this class sets it back to false.
    bool pressed = false;

    void PressButton();

    void Awake() override;
    void OnTriggerEnter2D(Collider2D* other) override;

    static void Reflect(TypeBuilder<ButtonBehaviour>& b);
};
