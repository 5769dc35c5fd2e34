#pragma once
#include <string>

#include "engine/core/Core.h"
#include "engine/ui/Text.h"

// A text counting whole seconds down in real time, shown as a clock (00:59, 01:00:00).
class CountdownTimer : public MonoBehaviour {
public:
    static constexpr char Separator = ':';

    Ref<Text> coundownText;
    int secondsLeft = 0;

    // Shows seconds at once and counts down to zero, where it stays.
    void InitializeCountdown(int seconds);

    static void Reflect(TypeBuilder<CountdownTimer>& b);

private:
    Routine CountdownEnumerator();
    void ShowTime();
    static std::string ClockText(int seconds);

    Coroutine countdown_;
};
