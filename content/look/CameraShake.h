#pragma once
#include "engine/core/Core.h"

class LevelBackgroundManager;

// Shakes the level camera, and the background with it, at blasts and arquebus shots: it bounces
// inside a disc around the world origin that shrinks to nothing, then rests at startPos.
class CameraShake : public MonoBehaviour {
public:
    float shakeRange = 0;
    float shakeTime = 0;
    float shakeSpeed = 0;
    float smallShakeRange = 0;
    float smallShakeTime = 0;
    float smallShakeSpeed = 0;
    Ref<LevelBackgroundManager> background;
    Ref<Transform> backgroundTransform;
    Vector3 startPos;
    float actualShakeRange = 0;
    float actualShakeTime = 0;
    float actualShakeSpeed = 0;

    void Awake() override;
    void OnDestroy() override;
    void StartShakeStandard();
    void StartShakeSmall();
    bool shaking() const { return shaking_; }

    static void Reflect(TypeBuilder<CameraShake>& b);

private:
    void StartShake(float range, float time, float speed);
    Routine Shake();
    void MoveCamera(Vector3 p);

    Coroutine shakeRoutine_;
    // The routine may end inside the call that starts it, before its handle is kept.
    bool shaking_ = false;
};
