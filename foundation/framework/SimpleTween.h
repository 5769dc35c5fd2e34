#pragma once
#include "engine/core/Core.h"
#include "foundation/framework/Action.h"

// A float tween run as a routine on a component; the content sets its fields.
class SimpleTween {
public:
    // Robert Penner's easing equations.
    enum class Ease {
        Linear,
        EaseInQuad,
        EaseOutQuad,
        EaseInOutQuad,
        EaseInCubic,
        EaseOutCubic,
        EaseInOutCubic,
        EaseInQuart,
        EaseOutQuart,
        EaseInOutQuart,
        EaseInQuint,
        EaseOutQuint,
        EaseInOutQuint,
        EaseInSine,
        EaseOutSine,
        EaseInOutSine,
        EaseInCirc,
        EaseOutCirc,
        EaseInOutCirc,
        EaseInExpo,
        EaseOutExpo,
        EaseInOutExpo,
        EaseInElastic,
        EaseOutElastic,
        EaseInOutElastic,
        EaseInBack,
        EaseOutBack,
        EaseInOutBack,
        EaseInBounce,
        EaseOutBounce,
        EaseInOutBounce,
    };
    // The eased fraction for t in [0, 1]; 0 at 0 and 1 at 1. Elastic and back go past both ends.
    static float Evaluate(Ease ease, float t);

    float time = 1;
    float from = 0;
    float to = 1;
    float delay = 0;
    Ease easeFunction = Ease::EaseOutExpo;

    Action<float> update;
    Action<> completed;
    bool isBusy = false;

    SimpleTween() = default;
    // Copies the settings and handlers, not a run in progress.
    SimpleTween(const SimpleTween& other);
    SimpleTween& operator=(const SimpleTween& other);
    // A run still going is stopped, since its routine works on this tween.
    ~SimpleTween();

    // Reports from at once, then waits delay and runs towards to.
    void Start(MonoBehaviour* runner);
    // Reports to at once, then runs back towards from, without the delay.
    void StartReverse(MonoBehaviour* runner);
    // Stops the run; isBusy keeps its value.
    void Stop(MonoBehaviour* runner);
    void ClearUpdateCallbacks();

    static void Reflect(TypeBuilder<SimpleTween>& b);

private:
    void Begin(MonoBehaviour* runner, bool reverse);
    Routine Run(bool reverse);

    Ref<MonoBehaviour> runner_;
    Coroutine handle_;
    bool runEnded_ = false;
};
