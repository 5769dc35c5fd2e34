/*
 * Counts seconds down on a text, one step per real second, so pausing or slowing game time doesn't
 * hold it up. InitializeCountdown shows the starting value at once and replaces a countdown still
 * running. The coroutine goes on ticking after zero, holding the value there until it is stopped.
 */
#include "foundation/panels/CountdownTimer.h"

#include <algorithm>

#include "engine/data/Reflect.h"

void CountdownTimer::InitializeCountdown(int seconds) {
    secondsLeft = seconds;
    ShowTime();
    // A second countdown on the same text would tick twice a second.
    if (countdown_) StopCoroutine(countdown_);
    countdown_ = StartCoroutine(CountdownEnumerator());
}

Routine CountdownTimer::CountdownEnumerator() {
    for (;;) {
        co_await WaitForSecondsRealtime{1};
        secondsLeft = std::max(secondsLeft - 1, 0);
        ShowTime();
    }
}

void CountdownTimer::ShowTime() {
    if (coundownText) coundownText->SetText(ClockText(secondsLeft));
}

std::string CountdownTimer::ClockText(int s) {
    int hours = s / 3600;
    int minutes = (s % 3600) / 60;
    int rest = s % 60;
    std::string text;
    if (s >= 3600) {
        // 35999 is 09:59:59, the last value with a one-digit hour. So 3661 gives 01:01:01, while
        // 75 has no hour part and gives 01:15.
        if (s <= 35999) text += "0";
        text += std::to_string(hours) + Separator;
    }
    if (minutes <= 9) text += "0";
    text += std::to_string(minutes) + Separator;
    if (rest <= 9) text += "0";
    text += std::to_string(rest);
    return text;
}

void CountdownTimer::Reflect(TypeBuilder<CountdownTimer>& b) {
    b.Field("coundownText", &CountdownTimer::coundownText)
        .Field("secondsLeft", &CountdownTimer::secondsLeft);
    b.Method("InitializeCountdown", &CountdownTimer::InitializeCountdown);
}
