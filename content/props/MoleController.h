#pragma once
#include "engine/core/Core.h"
#include "foundation/framework/SimpleTween.h"

class AudioSource;
class BoxCollider2D;
class ParticleSystem;
class SpriteRenderer;
class TimeTrigger;

// A target that comes out of the ground on its trigger's schedule and ducks when hit. Its
// events are wired in the content.
class MoleController : public MonoBehaviour {
public:
    Ref<SpriteRenderer> body;
    Ref<BoxCollider2D> collider;
    Ref<GameObject> cap;
    float capHideHeight = 0;
    float targetSize = 2;
    SimpleTween appearanceTween;
    SimpleTween hideTween;
    Ref<ParticleSystem> groundParticles;
    Ref<ParticleSystem> dustParticles;
    Ref<ParticleSystem> hitParticles;
    Ref<AudioSource> HitSound;
    Ref<AudioSource> HideSound;
    Ref<AudioSource> AppearSound;
    float maxMovementSize = 0;
    Ref<TimeTrigger> timeTrigger;

    void Awake() override;
    void AppearMole();
    void HideMole(bool wasHit);
    void OnMoleHit(Vector2 hitDirection);
    // One tween value: how far out of the ground the mole stands.
    void SetHeight(float v);

    static void Reflect(TypeBuilder<MoleController>& b);

private:
    void OnHideCompleted();
};
