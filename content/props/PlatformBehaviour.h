#pragma once
#include "engine/core/Core.h"

class Rigidbody2D;

// A platform that slides back and forth along its rail (descendants "Platform" and "Rail"),
// or, with SingleAction, makes one trip each time content asks.
class PlatformBehaviour : public MonoBehaviour {
public:
    bool AllowMovement = true;
    bool AllowRotation = false;
    bool SingleAction = false;
    float Distance = 1;  // half the travel
    int Angle = 0;       // direction of travel, degrees
    float movementSpeed = 1;
    float rotationSpeed = 0;
    bool rotationDirection = false;
    int rotationAngle = 0;
    Vector3 startingRot;
    Vector3 directionRot;
    float finishRot = 0;
    Vector2 direction;
    Vector2 actualPos;
    Vector2 startingPos;
    Vector2 finishPos;
    float distanceBuffor = 0;
    bool GoingBack = false;
    bool RotationAction = false;
    bool MovementAction = false;
    Ref<Transform> rail;
    Ref<Transform> platform;
    Ref<Rigidbody2D> rig;

    void PerformSingleAction() {
        RotationAction = true;
        MovementAction = true;
    }

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;

    static void Reflect(TypeBuilder<PlatformBehaviour>& b);

private:
    Vector2 Velocity(Vector2 along) const;
};
