/*
 * Holds the size range, sprites and colliders of a bouncing pad, along with the trigger callback
 * that reacts to a landing. The two sprites are the pad's resting and squashed pictures, and Show
 * and the Bounce routine are private to the component.
 */
#pragma once
#include <memory>

#include "engine/core/Core.h"

class BoxCollider2D;
class Collider2D;
class Sprite;
class SpriteRenderer;

// A pad whose bounce comes from its collider's physics material; it only squashes its
// picture when something lands.
class TrampolineTovrin : public MonoBehaviour {
public:
    float trampolineSize = 1;
    float minTrampolineSize = 1.2f;
    float maxTrampolineSize = 5;
    float bounceOffset = 0.1f;
    std::shared_ptr<Sprite> NormalSprite;
    std::shared_ptr<Sprite> SquashedSprite;
    Ref<BoxCollider2D> detectionCollider;
    Ref<BoxCollider2D> bouncingCollider;
    Ref<SpriteRenderer> SRenderer;
    bool isBouncing = false;

    float TrampolineSize() const { return trampolineSize; }
    // Stores the value as given: the minimum and maximum are plain fields that this setter does
    // not consult.
    void SetTrampolineSize(float value) { trampolineSize = value; }
    float MinTrampolineSize() const { return minTrampolineSize; }
    float MaxTrampolineSize() const { return maxTrampolineSize; }
    void SetSize(float newSize);

    void Awake() override;
    void OnTriggerEnter2D(Collider2D* other) override;

    static void Reflect(TypeBuilder<TrampolineTovrin>& b);

private:
    void Show(const std::shared_ptr<Sprite>& sprite);
    Routine Bounce();
};
