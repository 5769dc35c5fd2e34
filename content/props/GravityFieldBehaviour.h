#pragma once
#include "engine/core/Core.h"

class Collider2D;
class GravityFieldAnimation;

// A field that charges, acts for a while by enabling the collider of its area effect, switches
// off and charges again. Times are physics-step time.
class GravityFieldBehaviour : public MonoBehaviour {
public:
    Ref<Collider2D> _collider;
    bool enableOnStart = false;
    bool visibleOnStart = false;
    bool gravityFieldEnabled = false;
    float _enableTime = 3;
    float _fillTime = 1;
    float _delayTime = 0;
    float fillAmount = 1;
    float visibleTime = 0;
    float delayCounter = 0;
    bool isDelay = false;
    float size = 1;
    float currentSize = 1;
    Ref<GravityFieldAnimation> gravityFieldAnimation;

    void EnableGravityField() { gravityFieldEnabled = true; }
    void DisableGravityField();

    void Awake() override;
    void FixedUpdate() override;

    static void Reflect(TypeBuilder<GravityFieldBehaviour>& b);

private:
    void SwitchOff();
    // Grows (+1) or shrinks (−1) the picture by 0.15 a physics step.
    Routine Resize(float sign);
    void StartResize(float sign);
    Coroutine resizing_;
};
