#pragma once
#include "engine/core/Core.h"
#include "engine/physics/LayerMask.h"

class Animator;
class AudioSource;
class BoxCollider2D;
class Collision2D;
class SpriteRenderer;

// A sizable trampoline that throws the hero's ragdoll back off its surface with a force from
// the impact; other bodies bounce off its physics material alone.
class TrampolineBehaviour : public MonoBehaviour {
public:
    float minTrampolineSize = 2;
    float maxTrampolineSize = 7;
    float trampolineSize = 1.2f;
    float topSpriteSizeOffset = 0;
    float springSpriteSizeOffset = 0;
    Ref<BoxCollider2D> bouncyCollider;
    Ref<SpriteRenderer> topSpriteRenderer;
    Ref<SpriteRenderer> frameSpriteRenderer;
    Ref<SpriteRenderer> springSpriteRenderer;
    Ref<Animator> animator;
    LayerMask playerLayer;
    float playerBounceDelay = 0.1f;  // real seconds between two hero bounces
    Ref<AudioSource> trampolineSound;
    float lastPlayerBounce = 0;

    float MinTrampolineSize() const { return minTrampolineSize; }
    float MaxTrampolineSize() const { return maxTrampolineSize; }
    void SetSize(float newSize);

    void Start() override;
    void OnCollisionEnter2D(const Collision2D& collision) override;

    static void Reflect(TypeBuilder<TrampolineBehaviour>& b);
};
