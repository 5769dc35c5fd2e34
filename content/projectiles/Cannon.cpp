/*
 * Turns a barrel at a steady rate, reversing at the bounds unless it goes all the way round.
 */
#include "content/projectiles/Cannon.h"

#include "engine/data/Reflect.h"

void Cannon::Start() {
    currentAngle = startAngle;
    rotationDirection = 1;
}

// The barrel shows the angle before the bound is applied, so a reversal shows a frame later.
void Cannon::Update() {
    currentAngle += rotationSpeed * Time::deltaTime() * static_cast<float>(rotationDirection);
    if (barrelTransform) barrelTransform->SetEulerAngles({0, 0, currentAngle + 90});
    if (rotateAround) return;
    if (currentAngle > startAngle + rotationAngle || currentAngle < startAngle - rotationAngle) {
        // Setting the angle back onto the bound keeps the next step from reversing again: with
        // startAngle 0 and rotationAngle 30, an angle of 30.5 becomes 30 and the direction -1, so
        // the next step moves inward.
        currentAngle = startAngle + rotationAngle * static_cast<float>(rotationDirection);
        rotationDirection = -rotationDirection;
    }
}

void Cannon::Reflect(TypeBuilder<Cannon>& b) {
    b.Field("startAngle", &Cannon::startAngle)
        .Field("rotationAngle", &Cannon::rotationAngle)
        .Field("rotateAround", &Cannon::rotateAround)
        .Field("rotationSpeed", &Cannon::rotationSpeed)
        .Field("barrelTransform", &Cannon::barrelTransform)
        .Field("timeToFire", &Cannon::timeToFire)
        .Field("barrelEnd", &Cannon::barrelEnd);
}
