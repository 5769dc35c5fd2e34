#pragma once
#include "engine/core/Core.h"

class AudioSource;

// Glass that never breaks: it rings for every bullet and for anything else hitting it faster
// than 4 units per second.
class BulletproofGlassBehaviour : public MonoBehaviour {
public:
    Ref<AudioSource> hitGlassSound;

    void OnCollisionEnter2D(const Collision2D& collision) override;

    static void Reflect(TypeBuilder<BulletproofGlassBehaviour>& b);
};
