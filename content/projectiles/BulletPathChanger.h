#pragma once
#include "engine/core/Core.h"

// A prop that sends every bullet touching it, or any collider under it, out along one
// direction: its rotating part's up axis, turned reflectAngle degrees clockwise from its own up.
class BulletPathChanger : public MonoBehaviour {
public:
    float reflectAngle = 0;
    Ref<Transform> rotationPart;

    void Start() override;
    // The exit direction in world space, unit length.
    Vector2 GetReflectionNormal() const;

    static void Reflect(TypeBuilder<BulletPathChanger>& b);

private:
    Transform* Part() const;
};
