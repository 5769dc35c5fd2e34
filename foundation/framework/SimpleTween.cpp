/*
 * Runs a float from one value to another over time, as a coroutine on a component that the caller
 * supplies. Both start methods go through Begin, which reports the first value and launches Run;
 * Run then raises update once per frame and completed at the end. The handle kept meanwhile lets
 * Stop and the destructor end a run early, and it is empty again once a run finishes.
 */
#include "foundation/framework/SimpleTween.h"

#include "engine/data/Reflect.h"

#include "engine/anim/Ease.h"

#include <cmath>

float SimpleTween::Evaluate(Ease ease, float t) {
    // The same standard curves as the engine's tweens, in this class's order.
    static constexpr ::Ease kCurves[] = {
        ::Ease::Linear,       ::Ease::InQuad,     ::Ease::OutQuad,     ::Ease::InOutQuad,
        ::Ease::InCubic,      ::Ease::OutCubic,   ::Ease::InOutCubic,  ::Ease::InQuart,
        ::Ease::OutQuart,     ::Ease::InOutQuart, ::Ease::InQuint,     ::Ease::OutQuint,
        ::Ease::InOutQuint,   ::Ease::InSine,     ::Ease::OutSine,     ::Ease::InOutSine,
        ::Ease::InCirc,       ::Ease::OutCirc,    ::Ease::InOutCirc,   ::Ease::InExpo,
        ::Ease::OutExpo,      ::Ease::InOutExpo,  ::Ease::InElastic,   ::Ease::OutElastic,
        ::Ease::InOutElastic, ::Ease::InBack,     ::Ease::OutBack,     ::Ease::InOutBack,
        ::Ease::InBounce,     ::Ease::OutBounce,  ::Ease::InOutBounce,
    };
    auto index = static_cast<size_t>(ease);
    // A negative enum value turns into a huge index, so this check catches it too; unknown curves
    // behave as linear.
    if (index >= std::size(kCurves)) return t;
    return ::Evaluate(kCurves[index], t);
}

SimpleTween::SimpleTween(const SimpleTween& other)
    : time(other.time),
      from(other.from),
      to(other.to),
      delay(other.delay),
      easeFunction(other.easeFunction),
      update(other.update),
      completed(other.completed) {}

SimpleTween& SimpleTween::operator=(const SimpleTween& other) {
    if (this == &other) return *this;
    time = other.time;
    from = other.from;
    to = other.to;
    delay = other.delay;
    easeFunction = other.easeFunction;
    update = other.update;
    completed = other.completed;
    return *this;
}

SimpleTween::~SimpleTween() {
    if (runner_ && handle_) runner_->StopCoroutine(handle_);
}

void SimpleTween::Start(MonoBehaviour* runner) {
    Begin(runner, false);
}

void SimpleTween::StartReverse(MonoBehaviour* runner) {
    Begin(runner, true);
}

void SimpleTween::Begin(MonoBehaviour* runner, bool reverse) {
    if (!runner) {
        Log::Error("SimpleTween needs a component to run on.");
        return;
    }
    update(reverse ? to : from);
    runner_ = runner;
    // Must be cleared before StartCoroutine, because Run may set it before that call returns.
    // Otherwise the handle of a finished run would be stored over the empty one.
    runEnded_ = false;
    Coroutine started = runner->StartCoroutine(Run(reverse));
    // A run without waits has already ended inside StartCoroutine.
    handle_ = runEnded_ ? Coroutine{} : started;
}

void SimpleTween::Stop(MonoBehaviour* runner) {
    if (runner && handle_) runner->StopCoroutine(handle_);
    handle_ = {};
}

void SimpleTween::ClearUpdateCallbacks() {
    update.Clear();
}

Routine SimpleTween::Run(bool reverse) {
    isBusy = true;
    float t = 0;
    if (!reverse) {
        while (t < delay) {
            co_await NextFrame();
            t += Time::deltaTime();
        }
    }
    // Starts the tween's clock afresh, so time overshot while waiting for the delay is not carried
    // over.
    t = 0;
    // A time of zero or less skips the loop, which also keeps the division below from dividing by
    // zero.
    while (t < time) {
        float eased = Evaluate(easeFunction, t / time);
        // Reverse mirrors the eased fraction: with from 0, to 10 and linear easing, a quarter of
        // the way through gives 2.5 forwards and 7.5 in reverse.
        update(from + (to - from) * (reverse ? 1 - eased : eased));
        co_await NextFrame();
        t += Time::deltaTime();
    }
    // The loop leaves once t reaches time, without reporting that frame, so the exact end value is
    // sent here.
    update(reverse ? from : to);
    // Handlers of completed still see isBusy as true.
    completed();
    isBusy = false;
    handle_ = {};
    runEnded_ = true;
}

void SimpleTween::Reflect(TypeBuilder<SimpleTween>& b) {
    b.Field("time", &SimpleTween::time)
        .Field("from", &SimpleTween::from)
        .Field("to", &SimpleTween::to)
        .Field("delay", &SimpleTween::delay)
        .Field("easeFunction", &SimpleTween::easeFunction);
}
