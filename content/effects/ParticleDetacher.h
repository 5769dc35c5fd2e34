#pragma once
#include "engine/core/Core.h"

class ParticleSystem;

// Lets a particle effect outlive the object it rode on (a grenade's trail): it leaves its
// parent where it is and, with destroyAfter, goes once its system's cycle is over.
class ParticleDetacher : public MonoBehaviour {
public:
    bool stopEmitting = false;
    bool destroyAfter = true;
    Ref<ParticleSystem> particles;  // the system on its own object, taken at creation

    void Detach();
    void PlayAndDetach();

    void Awake() override;

    static void Reflect(TypeBuilder<ParticleDetacher>& b);
};
