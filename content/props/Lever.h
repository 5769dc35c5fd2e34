#pragma once
#include "engine/core/Core.h"
#include "engine/data/ContentEvent.h"

class AudioSource;
class Collider2D;
class SpriteRenderer;

// A lever any projectile or body can flip, firing content events both ways. It cannot be
// flipped again until its handle has swung over.
class Lever : public MonoBehaviour {
public:
    Ref<Transform> handleTransform;
    Vector2 handleRotationMinMax;  // degrees about z: x released, y pressed
    float toggleTime = 0.25f;
    ContentEvent<> OnPressed;
    ContentEvent<> OnUnpressed;
    Ref<AudioSource> leverOnSound;
    Ref<AudioSource> leverOffSound;
    Ref<SpriteRenderer> renderer;
    bool isPressed = false;
    bool canBePressed = true;
    bool achievementProgressUpdated = false;
    float toggleSpeed = 4;
    int weaponLayer = -1;

    void ToggleLever();
    // What the lever and its handle do when a collider enters their triggers.
    void OnLeverTriggerEnter(Collider2D* other);

    void Awake() override;
    void OnTriggerEnter2D(Collider2D* other) override;

    static void Reflect(TypeBuilder<Lever>& b);

private:
    Routine Swing(float from, float to);
};
