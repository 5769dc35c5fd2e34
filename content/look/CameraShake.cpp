#include "content/look/CameraShake.h"

#include "engine/data/Reflect.h"

void CameraShake::StartShakeStandard() {
    actualShakeRange = shakeRange;
    actualShakeTime = shakeTime;
    actualShakeSpeed = shakeSpeed;
}

void CameraShake::Reflect(TypeBuilder<CameraShake>& b) {
    b.Field("shakeRange", &CameraShake::shakeRange)
        .Field("shakeTime", &CameraShake::shakeTime)
        .Field("shakeSpeed", &CameraShake::shakeSpeed);
    b.Method("StartShakeStandard", &CameraShake::StartShakeStandard);
}
