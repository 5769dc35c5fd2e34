#pragma once
#include "engine/core/Core.h"
#include "engine/data/ContentEvent.h"

// What beams and electric fences call on the objects they touch; the content decides what a
// hit does (kill the body, break the crate).
class LaserEffector : public MonoBehaviour {
public:
    ContentEvent<> OnLaserEnterAction;      // a plain contact
    ContentEvent<> OnLaserExplosionAction;  // a contact with an exploding beam

    void OnLaserEnter(bool explosion);
    // Destroys the receiver's own object: a target for the two events.
    void DestroyGameObject();

    static void Reflect(TypeBuilder<LaserEffector>& b);
};
