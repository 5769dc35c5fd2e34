/*
 * Runs one fade at a time: FadeOut or FadeIn arms it, Update moves the alpha with frame time, and
 * Finish hands control back through the callback.
 */
#include "content/bosses/BodyFader.h"

#include <algorithm>

#include "engine/data/Reflect.h"

void BodyFader::FadeOut(float time, std::function<void()> callback) {
    // Reset because Update reads an alpha of 0 as the end: left over from an earlier fade, it
    // would finish this one at once.
    alphaFadeValue = 1;
    currTime = 0;
    targetTime = time;
    completionCallback = std::move(callback);
    fadeIn = false;
    fadeOut = true;
}

void BodyFader::FadeIn(float time, std::function<void()> callback) {
    alphaFadeValue = 0;
    currTime = 0;
    targetTime = time;
    completionCallback = std::move(callback);
    fadeOut = false;
    fadeIn = true;
}

void BodyFader::Update() {
    // A zero time would divide by zero: such a fade is simply over.
    float ratio = targetTime > 0 ? currTime / targetTime : 1;
    if (fadeOut) {
        if (alphaFadeValue <= 0) {
            fadeOut = false;
            Finish();
            return;
        }
        // The alpha is set before time is added, so the end is noticed one Update later. With a
        // time of 0.5 and frames of 0.25 it goes 1, 0.5, 0, and the fourth Update calls Finish.
        alphaFadeValue = std::max(0.f, 1 - ratio);
        currTime += Time::deltaTime();
    } else if (fadeIn) {
        if (alphaFadeValue >= 1) {
            fadeIn = false;
            Finish();
            return;
        }
        alphaFadeValue = std::min(1.f, ratio);
        currTime += Time::deltaTime();
    }
}

void BodyFader::Finish() {
    // The callback may start the next fade, which brings its own callback.
    std::function<void()> callback = std::move(completionCallback);
    // A moved-from std::function has no specified content, so it is emptied explicitly.
    completionCallback = nullptr;
    if (callback) callback();
}

void BodyFader::Reflect(TypeBuilder<BodyFader>& b) {
    b.Field("fadeOut", &BodyFader::fadeOut)
        .Field("fadeIn", &BodyFader::fadeIn)
        .Field("alphaFadeValue", &BodyFader::alphaFadeValue)
        .Field("currTime", &BodyFader::currTime)
        .Field("targetTime", &BodyFader::targetTime);
}
