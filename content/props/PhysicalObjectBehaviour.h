#pragma once
#include "engine/core/Core.h"

class AudioSource;

// Plays the object's knock, louder the harder it is hit.
class PhysicalObjectBehaviour : public MonoBehaviour {
public:
    Ref<AudioSource> hitSound;
    float audioVelocityThreshold = 6;

    void OnCollisionEnter2D(const Collision2D& collision) override;

    static void Reflect(TypeBuilder<PhysicalObjectBehaviour>& b);
};
