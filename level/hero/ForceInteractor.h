#pragma once
#include "engine/core/Core.h"
#include "engine/data/ContentEvent.h"
#include "level/hero/RigidBody2DData.h"

class Rigidbody2D;

namespace ForceMode {

// Makes an object grabbable by the force grab. The grab holds targetBody, pulls it to its
// hover point (plus offset) and throws it from there; the body's settings are saved at the grab
// and put back at the throw, so content wired to onForceInfluence may change them meanwhile.
class ForceInteractor : public MonoBehaviour {
public:
    // The body on the same object when the content names none.
    Ref<Rigidbody2D> targetBody;
    Vector2 offset;
    bool overrideDefaultForce = false;
    float throwForce = 0;
    ContentEvent<> onForceInfluence;
    ContentEvent<> onForceReleased;
    RigidBody2DData defaultBodyData;

    Rigidbody2D* TargetBody() const { return targetBody.get(); }
    Vector2 Offset() const { return offset; }
    bool OverrideDefaultForce() const { return overrideDefaultForce; }
    float ThrowForce() const { return throwForce; }
    // Where targetBody is; the object's own position once it has none.
    Vector2 Position() const;

    void SaveDefaultData();
    void ResumeDefaultData();

    void Awake() override;

    static void Reflect(TypeBuilder<ForceInteractor>& b);
};

}  // namespace ForceMode
