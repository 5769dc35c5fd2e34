#include "foundation/framework/SimpleTween.h"

#include <cmath>

namespace {

constexpr float kPi = 3.14159265358979f;

float OutBounce(float t) {
    if (t < 1 / 2.75f) return 7.5625f * t * t;
    if (t < 2 / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}

float InBounce(float t) {
    return 1 - OutBounce(1 - t);
}

float Elastic(float t, float period) {
    float s = period / 4;
    return std::pow(2.0f, 10 * t) * std::sin((t - s) * (2 * kPi) / period);
}

}  // namespace

float SimpleTween::Evaluate(Ease ease, float t) {
    constexpr float back = 1.70158f;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::EaseInQuad:
            return t * t;
        case Ease::EaseOutQuad:
            return -t * (t - 2);
        case Ease::EaseInOutQuad:
            t *= 2;
            if (t < 1) return 0.5f * t * t;
            t -= 1;
            return -0.5f * (t * (t - 2) - 1);
        case Ease::EaseInCubic:
            return t * t * t;
        case Ease::EaseOutCubic:
            t -= 1;
            return t * t * t + 1;
        case Ease::EaseInOutCubic:
            t *= 2;
            if (t < 1) return 0.5f * t * t * t;
            t -= 2;
            return 0.5f * (t * t * t + 2);
        case Ease::EaseInQuart:
            return t * t * t * t;
        case Ease::EaseOutQuart:
            t -= 1;
            return -(t * t * t * t - 1);
        case Ease::EaseInOutQuart:
            t *= 2;
            if (t < 1) return 0.5f * t * t * t * t;
            t -= 2;
            return -0.5f * (t * t * t * t - 2);
        case Ease::EaseInQuint:
            return t * t * t * t * t;
        case Ease::EaseOutQuint:
            t -= 1;
            return t * t * t * t * t + 1;
        case Ease::EaseInOutQuint:
            t *= 2;
            if (t < 1) return 0.5f * t * t * t * t * t;
            t -= 2;
            return 0.5f * (t * t * t * t * t + 2);
        case Ease::EaseInSine:
            return 1 - std::cos(t * kPi / 2);
        case Ease::EaseOutSine:
            return std::sin(t * kPi / 2);
        case Ease::EaseInOutSine:
            return -0.5f * (std::cos(kPi * t) - 1);
        case Ease::EaseInCirc:
            return 1 - std::sqrt(1 - t * t);
        case Ease::EaseOutCirc:
            t -= 1;
            return std::sqrt(1 - t * t);
        case Ease::EaseInOutCirc:
            t *= 2;
            if (t < 1) return -0.5f * (std::sqrt(1 - t * t) - 1);
            t -= 2;
            return 0.5f * (std::sqrt(1 - t * t) + 1);
        case Ease::EaseInExpo:
            return t == 0 ? 0 : std::pow(2.0f, 10 * (t - 1));
        case Ease::EaseOutExpo:
            return t == 1 ? 1 : 1 - std::pow(2.0f, -10 * t);
        case Ease::EaseInOutExpo:
            if (t == 0 || t == 1) return t;
            t *= 2;
            if (t < 1) return 0.5f * std::pow(2.0f, 10 * (t - 1));
            return 0.5f * (2 - std::pow(2.0f, -10 * (t - 1)));
        case Ease::EaseInElastic:
            if (t == 0 || t == 1) return t;
            return -Elastic(t - 1, 0.3f);
        case Ease::EaseOutElastic:
            if (t == 0 || t == 1) return t;
            return 1 + std::pow(2.0f, -10 * t) * std::sin((t - 0.075f) * (2 * kPi) / 0.3f);
        case Ease::EaseInOutElastic:
            if (t == 0 || t == 1) return t;
            t = t * 2 - 1;
            if (t < 0) return -0.5f * Elastic(t, 0.45f);
            return 1 + 0.5f * std::pow(2.0f, -10 * t) * std::sin((t - 0.1125f) * (2 * kPi) / 0.45f);
        case Ease::EaseInBack:
            return t * t * ((back + 1) * t - back);
        case Ease::EaseOutBack:
            t -= 1;
            return t * t * ((back + 1) * t + back) + 1;
        case Ease::EaseInOutBack: {
            float s = back * 1.525f;
            t *= 2;
            if (t < 1) return 0.5f * (t * t * ((s + 1) * t - s));
            t -= 2;
            return 0.5f * (t * t * ((s + 1) * t + s) + 2);
        }
        case Ease::EaseInBounce:
            return InBounce(t);
        case Ease::EaseOutBounce:
            return OutBounce(t);
        case Ease::EaseInOutBounce:
            if (t < 0.5f) return 0.5f * InBounce(t * 2);
            return 0.5f * OutBounce(t * 2 - 1) + 0.5f;
    }
    return t;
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
    t = 0;
    while (t < time) {
        float eased = Evaluate(easeFunction, t / time);
        update(from + (to - from) * (reverse ? 1 - eased : eased));
        co_await NextFrame();
        t += Time::deltaTime();
    }
    update(reverse ? from : to);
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
