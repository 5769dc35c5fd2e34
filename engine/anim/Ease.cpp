/*
 * Turns a progress ratio into an eased one and gives each easing curve a printable name. Evaluate
 * answers the two ends itself and passes the ratios between them to Curve, which picks a formula
 * by enumerator and leans on the power and bounce helpers. The maths runs in double and is
 * narrowed to float once, on return. No state is kept, so calls can come in any order.
 */
#include "engine/anim/Ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double kPi = std::numbers::pi;
// Sets how far the back curves overshoot: with this value ease-in-back dips to about -0.1 near t =
// 0.42 before it rises.
constexpr double kBack = 1.70158;
constexpr double kBackInOut = kBack * 1.525;
// Radians per unit of 10t, so one elastic swing takes 0.3 of the tween; the in-out form scales t
// by 20, and its swing takes 0.225.
constexpr double kElastic = 2 * kPi / 3;
constexpr double kElasticInOut = 2 * kPi / 4.5;

// Four parabolas that meet at height 1. As n equals d * d, the first reaches 1 at t = 1/d; each
// later one is shifted to its own low point, such as 0.75 at 1.5/d. The tests must stay in
// ascending order.
double OutBounce(double t) {
    constexpr double n = 7.5625, d = 2.75;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5 / d;
        return n * t * t + 0.75;
    }
    if (t < 2.5 / d) {
        t -= 2.25 / d;
        return n * t * t + 0.9375;
    }
    t -= 2.625 / d;
    return n * t * t + 0.984375;
}

double InPow(double t, int p) {
    return std::pow(t, p);
}
double OutPow(double t, int p) {
    return 1 - std::pow(1 - t, p);
}
double InOutPow(double t, int p) {
    return t < 0.5 ? std::pow(2, p - 1) * std::pow(t, p) : 1 - std::pow(-2 * t + 2, p) / 2;
}

double Curve(Ease ease, double t) {
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return InPow(t, 2);
        case Ease::OutQuad:
            return OutPow(t, 2);
        case Ease::InOutQuad:
            return InOutPow(t, 2);
        case Ease::InCubic:
            return InPow(t, 3);
        case Ease::OutCubic:
            return OutPow(t, 3);
        case Ease::InOutCubic:
            return InOutPow(t, 3);
        case Ease::InQuart:
            return InPow(t, 4);
        case Ease::OutQuart:
            return OutPow(t, 4);
        case Ease::InOutQuart:
            return InOutPow(t, 4);
        case Ease::InQuint:
            return InPow(t, 5);
        case Ease::OutQuint:
            return OutPow(t, 5);
        case Ease::InOutQuint:
            return InOutPow(t, 5);
        case Ease::InSine:
            return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine:
            return std::sin(t * kPi / 2);
        case Ease::InOutSine:
            return -(std::cos(kPi * t) - 1) / 2;
        // The bare exponential formulas miss their ends by 2^-10; Evaluate pins them.
        case Ease::InExpo:
            return std::pow(2, 10 * t - 10);
        case Ease::OutExpo:
            return 1 - std::pow(2, -10 * t);
        case Ease::InOutExpo:
            return t < 0.5 ? std::pow(2, 20 * t - 10) / 2 : (2 - std::pow(2, -20 * t + 10)) / 2;
        case Ease::InCirc:
            // The max keeps the square root's argument from going negative, which would give NaN.
            return 1 - std::sqrt(std::max(0.0, 1 - t * t));
        case Ease::OutCirc:
            return std::sqrt(std::max(0.0, 1 - (t - 1) * (t - 1)));
        case Ease::InOutCirc:
            return t < 0.5 ? (1 - std::sqrt(std::max(0.0, 1 - 4 * t * t))) / 2
                           : (std::sqrt(std::max(0.0, 1 - std::pow(-2 * t + 2, 2))) + 1) / 2;
        case Ease::InBack:
            return (kBack + 1) * t * t * t - kBack * t * t;
        case Ease::OutBack:
            return 1 + (kBack + 1) * std::pow(t - 1, 3) + kBack * std::pow(t - 1, 2);
        case Ease::InOutBack:
            return t < 0.5
                       ? (std::pow(2 * t, 2) * ((kBackInOut + 1) * 2 * t - kBackInOut)) / 2
                       : (std::pow(2 * t - 2, 2) * ((kBackInOut + 1) * (t * 2 - 2) + kBackInOut) +
                          2) /
                             2;
        case Ease::InElastic:
            return -std::pow(2, 10 * t - 10) * std::sin((t * 10 - 10.75) * kElastic);
        case Ease::OutElastic:
            return std::pow(2, -10 * t) * std::sin((t * 10 - 0.75) * kElastic) + 1;
        case Ease::InOutElastic:
            return t < 0.5
                       ? -(std::pow(2, 20 * t - 10) * std::sin((20 * t - 11.125) * kElasticInOut)) /
                             2
                       : (std::pow(2, -20 * t + 10) * std::sin((20 * t - 11.125) * kElasticInOut)) /
                                 2 +
                             1;
        case Ease::InBounce:
            return 1 - OutBounce(1 - t);
        case Ease::OutBounce:
            return OutBounce(t);
        // Each half runs a full bounce at half height: t = 0.25 uses OutBounce(0.5) = 0.765625 and
        // gives about 0.117.
        case Ease::InOutBounce:
            return t < 0.5 ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
    }
    // Reached only by a value that is no enumerator; it eases linearly, matching the name EaseName
    // gives it.
    return t;
}

}  // namespace

float Evaluate(Ease ease, float t) {
    // The formulas miss their ends by rounding (ease-out-back gives 2e-16 at 0); tweens need them
    // exact to land on their targets.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    return static_cast<float>(Curve(ease, t));
}

const char* EaseName(Ease ease) {
    // Indexed by the enumerator's value, so the order must follow Ease exactly. A name too few
    // would leave a null entry at the end.
    static const char* const kNames[kEaseCount] = {
        "Linear",     "InQuad",    "OutQuad",    "InOutQuad",    "InCubic",  "OutCubic",
        "InOutCubic", "InQuart",   "OutQuart",   "InOutQuart",   "InQuint",  "OutQuint",
        "InOutQuint", "InSine",    "OutSine",    "InOutSine",    "InExpo",   "OutExpo",
        "InOutExpo",  "InCirc",    "OutCirc",    "InOutCirc",    "InBack",   "OutBack",
        "InOutBack",  "InElastic", "OutElastic", "InOutElastic", "InBounce", "OutBounce",
        "InOutBounce"};
    int i = static_cast<int>(ease);
    return i >= 0 && i < kEaseCount ? kNames[i] : "Linear";
}
