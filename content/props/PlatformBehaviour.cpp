/*
 * Moves a physics body along a straight line by setting its velocity and watching its distance
 * from a centre point. Awake derives the direction, that centre and the rail picture from the
 * content fields, Start gives the first push and torque, and FixedUpdate reverses or stops the
 * body once it is more than Distance from the centre. With SingleAction set, Start gives no push
 * and FixedUpdate waits for the MovementAction flag, which it clears after use.
 */
#include "content/props/PlatformBehaviour.h"

#include <cmath>

#include "engine/data/Reflect.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/framework/GetComponentFromChild.h"
#include "foundation/framework/TransformDeepChildExtension.h"

void PlatformBehaviour::Awake() {
    rig = GetComponentFromChild::GetComponentFromNamedChild<Rigidbody2D>(gameObject(), "Platform");
    platform = TransformDeepChildExtension::FindDeepChild(transform(), "Platform");
    rail = TransformDeepChildExtension::FindDeepChild(transform(), "Rail");
    if (!platform) {
        Log::Error("[PlatformBehaviour] '" + gameObject()->name() + "' has no \"Platform\"");
        // FixedUpdate reads platform without a null check, so the object's own transform stands in
        // when the child is not found.
        platform = transform();
    }
    startingRot = platform->eulerAngles();
    startingPos = Vector2(platform->position());
    const float rad = static_cast<float>(Angle) * Mathf::Deg2Rad;
    direction = {std::cos(rad), std::sin(rad)};
    // finishPos is the middle of the travel, not its end: from a start at x 0 with Angle 0 and
    // Distance 3 it lies at x 3, so the platform runs between about 0 and 6.
    finishPos = startingPos + direction * Distance;
    distanceBuffor = 0;
    GoingBack = false;
    if (!AllowMovement) {
        Distance = 0;
        Angle = 0;
        movementSpeed = 0;
    }
    if (!AllowRotation) rotationSpeed = 0;
    if (rail) {
        if (auto* sr = rail->gameObject()->GetComponent<SpriteRenderer>()) {
            const float width = sr->sprite() ? sr->sprite()->size().x : 1.0f;
            // The sprite's width is scaled by the whole travel, twice Distance: a sprite 1 unit
            // wide and a Distance of 3 give a rail 6 units long, centred on finishPos below.
            const Vector2 railSize{width * Distance * 2, sr->size().y};
            if (sr->drawMode() == SpriteDrawMode::Simple) sr->SetDrawMode(SpriteDrawMode::Sliced);
            sr->SetSize(railSize);
        }
        rail->SetPositionAndRotation(Vector3(finishPos.x, finishPos.y, 0),
                                     static_cast<float>(Angle));
    }
}

// The fixed step scales the speed: with a step of 0.02 s, a movementSpeed of 1 gives 0.02 * 1 *
// 100 = 2 units per second.
Vector2 PlatformBehaviour::Velocity(Vector2 along) const {
    return along * (Time::fixedDeltaTime() * movementSpeed * 100);
}

void PlatformBehaviour::Start() {
    if (SingleAction || !rig) return;
    rig->SetVelocity(Velocity(direction));
    // The torque is given once, and FixedUpdate does not renew it.
    rig->AddTorque(rotationSpeed * 100);
}

void PlatformBehaviour::FixedUpdate() {
    actualPos = Vector2(platform->position());
    distanceBuffor = Vector2::Distance(actualPos, finishPos);
    if (!rig) return;
    if (MovementAction) {
        rig->SetVelocity(Velocity(direction));
        MovementAction = false;
    }
    if (distanceBuffor > Distance) {
        if (SingleAction) {
            rig->SetVelocity({0, 0});
        } else {
            rig->SetVelocity(Velocity(direction * -1.0f));
            direction = direction * -1.0f;
        }
    }
}

void PlatformBehaviour::Reflect(TypeBuilder<PlatformBehaviour>& b) {
    b.Field("AllowMovement", &PlatformBehaviour::AllowMovement)
        .Field("AllowRotation", &PlatformBehaviour::AllowRotation)
        .Field("SingleAction", &PlatformBehaviour::SingleAction)
        .Field("Distance", &PlatformBehaviour::Distance)
        .Field("Angle", &PlatformBehaviour::Angle)
        .Field("movementSpeed", &PlatformBehaviour::movementSpeed)
        .Field("rotationSpeed", &PlatformBehaviour::rotationSpeed)
        .Field("rotationDirection", &PlatformBehaviour::rotationDirection)
        .Field("rotationAngle", &PlatformBehaviour::rotationAngle)
        .Method("PerformSingleAction", &PlatformBehaviour::PerformSingleAction);
}
