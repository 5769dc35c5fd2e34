#pragma once
#include "engine/core/Core.h"
#include "engine/data/ContentEvent.h"

class Rigidbody2D;

namespace ForceMode {

// An object the hero's force grab can hold: the grab invokes onForceInfluence when it takes the
// object and onForceReleased when it throws it.
class ForceInteractor : public MonoBehaviour {
public:
    Ref<Rigidbody2D> targetBody;  // by default the body on the same object
    Vector2 offset;               // added to the hover point and to the throw's point of force
    bool overrideDefaultForce = false;
    float throwForce = 0;
    ContentEvent<> onForceInfluence;
    ContentEvent<> onForceReleased;

    Rigidbody2D* TargetBody() const { return targetBody.get(); }
    Vector2 Offset() const { return offset; }
    Vector2 Position() const;

    void Awake() override;

    static void Reflect(TypeBuilder<ForceInteractor>& b);
};

}  // namespace ForceMode
