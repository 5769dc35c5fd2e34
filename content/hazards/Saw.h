#pragma once
#include "engine/core/Core.h"

class AudioSource;

// A circular saw: its blade turns, and what it touches dies (non-player bodies) or hears of it
// (a SawCallback on the touched object).
class Saw : public MonoBehaviour {
public:
    Ref<Transform> rotationTransform;  // the blade
    float rotationSpeed = 0;           // degrees per second
    Ref<AudioSource> grinderSound;

    void Update() override;
    void OnCollisionEnter2D(const Collision2D& collision) override;

    static void Reflect(TypeBuilder<Saw>& b);
};
