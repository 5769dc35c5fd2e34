#pragma once
#include "engine/core/Core.h"
#include "engine/core/PerRun.h"
#include "engine/physics/LayerMask.h"

class AudioSource;
class BoxCollider2D;
class SpriteRenderer;

// A laser emitter. Its beam runs from beamTransform along that transform's negative up axis
// until something on beamLayerMask blocks it (at most maxBeamSize), and every receiver that
// enters its trigger gets one call per entry. The beam's trigger must lie on a layer outside
// beamLayerMask, or the beam would stop at itself. The beam sprites are drawn sliced or tiled
// with their pivot at the top, so that their height is the beam's length.
class LaserBehaviour : public MonoBehaviour {
public:
    // Set by the laser that plays its hum; at most one hum starts while another plays.
    static inline constinit PerRun<bool> InteractionSoundPlaying{false};

    bool PerformExplosion = false;  // receivers get the exploding event instead of the plain one
    Ref<Transform> beamTransform;
    Ref<SpriteRenderer> beamSpriteRenderer;
    Ref<SpriteRenderer> shineSpriteRenderer;
    Ref<BoxCollider2D> beamCollider;
    Ref<Transform> laserEndParticles;
    float maxBeamSize = 90;
    LayerMask beamLayerMask;
    Ref<AudioSource> laserCollisionIdleSound;

    void Explode() {}
    // The beam's current length: the beam sprite's height.
    float BeamLength() const;

    void Start() override;
    void FixedUpdate() override;
    void OnDestroy() override;
    void OnTriggerEnter2D(Collider2D* other) override;

    static void Reflect(TypeBuilder<LaserBehaviour>& b);

private:
    // The length the ray finds now.
    float MeasureBeam() const;
    void SetBeamLength(float length);

    float length_ = -1;  // when there is no beam sprite to read it from
    bool playsHum_ = false;
};
