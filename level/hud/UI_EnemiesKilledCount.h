#pragma once
#include "engine/core/Core.h"

class Text;

// A kill counter the content may place on the HUD: "current/target".
class UI_EnemiesKilledCount : public MonoBehaviour {
public:
    Ref<Text> enemiesKilledText;
    int targetCount = 0;
    int currentCount = 0;

    void SetTarget(int target);
    void SetCurrentCount(int count);
    void IncrementCurrentCount();

    static void Reflect(TypeBuilder<UI_EnemiesKilledCount>& b);

private:
    void Show();
};
