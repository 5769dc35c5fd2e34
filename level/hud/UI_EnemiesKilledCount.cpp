/*
 * Holds a kill count and its target and shows them as one label. Each setter stores its value and
 * then calls Show, which rewrites the whole text, so the setters may come in any order.
 */
#include "level/hud/UI_EnemiesKilledCount.h"

#include <string>

#include "engine/data/Reflect.h"
#include "engine/ui/Text.h"

void UI_EnemiesKilledCount::SetTarget(int target) {
    targetCount = target;
    Show();
}

void UI_EnemiesKilledCount::SetCurrentCount(int count) {
    currentCount = count;
    Show();
}

void UI_EnemiesKilledCount::IncrementCurrentCount() {
    // The target is no upper limit: one more after 5/5 shows 6/5.
    ++currentCount;
    Show();
}

void UI_EnemiesKilledCount::Show() {
    // Without a label the counts are still kept, just not shown.
    if (enemiesKilledText)
        enemiesKilledText->SetText(std::to_string(currentCount) + "/" +
                                   std::to_string(targetCount));
}

void UI_EnemiesKilledCount::Reflect(TypeBuilder<UI_EnemiesKilledCount>& b) {
    using K = UI_EnemiesKilledCount;
    b.Field("enemiesKilledText", &K::enemiesKilledText)
        .Field("targetCount", &K::targetCount)
        .Field("currentCount", &K::currentCount);
    b.Method("SetTarget", &K::SetTarget)
        .Method("SetCurrentCount", &K::SetCurrentCount)
        .Method("IncrementCurrentCount", &K::IncrementCurrentCount);
}
