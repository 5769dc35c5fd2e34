#pragma once
#include "engine/core/Core.h"

class RectTransform;
class Text;

// The HUD's coin counter: every coin kicks the plank and the coin picture up (bigger, the
// picture tilted), and they settle back once no coin came for scaleDelay (scales) and
// rotationDelay (tilt) seconds.
class CoinsCounter : public MonoBehaviour {
public:
    float plankScaleRetractModifier = 0;
    float imageScaleRetractModifier = 0;
    float plankRotationRetractModifier = 0;
    float plankMaxScale = 1;
    float imageMaxScale = 1;
    float plankMaxAngle = 0;
    float angleGain = 0;
    float plankScaleModifier = 1;
    float imageScaleModifier = 1;
    float rotationDelay = 0.05f;
    float scaleDelay = 0.02f;
    Ref<RectTransform> CounterPlank;
    Ref<RectTransform> CounterImage;
    Ref<Text> CounterText;
    int counterValue = 0;
    // The counter's own scale and angle at creation: where the kicks settle back to.
    Vector3 baseScale{1, 1, 1};
    float baseRotation = 0;

    int CoinsCount() const { return counterValue; }

    void Awake() override;
    void Update() override;
    void IncrementCounter();
    void UpdateCounter();

    static void Reflect(TypeBuilder<CoinsCounter>& b);
};
