/*
 * Counts collected coins and makes the display jump with each one. IncrementCounter enlarges and
 * tilts the parts and restarts two short delays; Update lets the delays run out and then eases the
 * parts back to the pose stored in Awake.
 */
#include "level/bonus/CoinsCounter.h"

#include <string>

#include "engine/data/Reflect.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {
void KickScale(RectTransform* rt, float modifier, float maxScale) {
    if (!rt) return;
    float s = Mathf::Clamp(rt->transform()->localScale().x * modifier, 1.0f, maxScale);
    rt->transform()->SetLocalScale({s, s, s});
}

void SettleScale(RectTransform* rt, Vector3 base, float fraction) {
    if (!rt) return;
    rt->transform()->SetLocalScale(Vector3::Lerp(rt->transform()->localScale(), base, fraction));
}
}  // namespace

// The rest pose is taken from this object's own transform and is later applied to the plank and
// the image.
void CoinsCounter::Awake() {
    baseScale = transform()->localScale();
    baseRotation = transform()->localEulerAngles().z;
}

void CoinsCounter::Update() {
    float dt = Time::deltaTime();
    // The delay is tested before this frame's time is taken off. At 60 frames a second, 0.02 falls
    // to about 0.003, then to -0.013, and the third frame starts to settle.
    if (scaleDelay < 0) {
        // Each frame covers a share of the remaining distance. The clamp makes a long frame land
        // on the base scale instead of overshooting it.
        SettleScale(CounterPlank.get(), baseScale, Mathf::Clamp01(dt * plankScaleRetractModifier));
        SettleScale(CounterImage.get(), baseScale, Mathf::Clamp01(dt * imageScaleRetractModifier));
    }
    if (rotationDelay < 0 && CounterImage) {
        Transform* t = CounterImage->transform();
        // LerpAngle takes the short way round, so 350 degrees returns to 0 through 360 and not
        // back through 180.
        float angle = Mathf::LerpAngle(t->localEulerAngles().z, baseRotation,
                                       Mathf::Clamp01(dt * plankRotationRetractModifier));
        t->SetLocalEulerAngles({0, 0, angle});
    }
    scaleDelay -= dt;
    rotationDelay -= dt;
}

void CoinsCounter::IncrementCounter() {
    KickScale(CounterPlank.get(), plankScaleModifier, plankMaxScale);
    KickScale(CounterImage.get(), imageScaleModifier, imageMaxScale);
    scaleDelay = 0.02f;
    if (CounterImage) {
        Transform* t = CounterImage->transform();
        float angle = Mathf::Clamp(t->localEulerAngles().z + angleGain, 0.0f, plankMaxAngle);
        t->SetLocalEulerAngles({0, 0, angle});
    }
    rotationDelay = 0.05f;
    // This count is also what the bonus controller pays into the wallet at the end, so it must go
    // up once for each coin.
    ++counterValue;
    UpdateCounter();
}

void CoinsCounter::UpdateCounter() {
    if (CounterText) CounterText->SetText(std::to_string(counterValue));
}

// The tuning values, delays and parts are declared as fields, while counterValue and the stored
// rest pose are not, as they belong to the running scene.
void CoinsCounter::Reflect(TypeBuilder<CoinsCounter>& b) {
    using C = CoinsCounter;
    b.Field("plankScaleRetractModifier", &C::plankScaleRetractModifier)
        .Field("imageScaleRetractModifier", &C::imageScaleRetractModifier)
        .Field("plankRotationRetractModifier", &C::plankRotationRetractModifier)
        .Field("plankMaxScale", &C::plankMaxScale)
        .Field("imageMaxScale", &C::imageMaxScale)
        .Field("plankMaxAngle", &C::plankMaxAngle)
        .Field("angleGain", &C::angleGain)
        .Field("plankScaleModifier", &C::plankScaleModifier)
        .Field("imageScaleModifier", &C::imageScaleModifier)
        .Field("rotationDelay", &C::rotationDelay)
        .Field("scaleDelay", &C::scaleDelay)
        .Field("CounterPlank", &C::CounterPlank)
        .Field("CounterImage", &C::CounterImage)
        .Field("CounterText", &C::CounterText);
    b.Method("IncrementCounter", &C::IncrementCounter).Method("UpdateCounter", &C::UpdateCounter);
}
