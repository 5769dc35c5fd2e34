/*
 * Counts a time down and draws it as a ring and as text. SetTimer loads the time, StartTimer lets
 * Update run it down, and at zero Update stops the count itself. Stopping keeps the time left, so
 * another start goes on from there.
 */
#include "level/hud/UI_Timer.h"

#include <cmath>
#include <string>

#include "engine/data/Reflect.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void UI_Timer::Awake() {
    if (!fillCircle) {
        Log::Error("UI_Timer on '" + gameObject()->name() + "' has no fillCircle.");
        return;
    }
    ring_ = fillCircle->GetComponent<Image>();
    text_ = fillCircle->GetComponentInChildren<Text>(true);
}

void UI_Timer::SetTimer(float seconds) {
    // Both take the same value because the ring shows roundTime as a share of maxTime.
    roundTime = maxTime = seconds;
}

void UI_Timer::StartTimer() {
    countingTime = true;
}

void UI_Timer::StopTimer() {
    countingTime = false;
}

void UI_Timer::Update() {
    if (!countingTime) return;
    roundTime -= Time::deltaTime();
    if (roundTime <= 0) {
        roundTime = 0;
        countingTime = false;
    }
    Show();
}

void UI_Timer::Show() {
    // With maxTime 10 and 4 left, fill is 0.4 and the colour circleHalf; exactly 5 left is still
    // circleFull. A maxTime of zero gives an empty ring instead of a division by zero.
    float fill = maxTime > 0 ? roundTime / maxTime : 0.0f;
    if (ring_) {
        ring_->SetFillAmount(fill);
        ring_->SetColor(fill < 0.25f ? circleEmpty : fill < 0.5f ? circleHalf : circleFull);
    }
    if (text_) {
        // Rounds down, so 4.9 shows as 4.
        int seconds = static_cast<int>(std::floor(roundTime));
        text_->SetText(std::to_string(seconds) + "<size=40>s</size>");
    }
}

void UI_Timer::Reflect(TypeBuilder<UI_Timer>& b) {
    b.Field("circleFull", &UI_Timer::circleFull)
        .Field("circleHalf", &UI_Timer::circleHalf)
        .Field("circleEmpty", &UI_Timer::circleEmpty)
        .Field("fillCircle", &UI_Timer::fillCircle)
        .Field("roundTime", &UI_Timer::roundTime)
        .Field("maxTime", &UI_Timer::maxTime)
        .Field("countingTime", &UI_Timer::countingTime);
    b.Method("SetTimer", &UI_Timer::SetTimer)
        .Method("StartTimer", &UI_Timer::StartTimer)
        .Method("StopTimer", &UI_Timer::StopTimer);
}
