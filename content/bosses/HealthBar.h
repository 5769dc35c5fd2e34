#pragma once
#include "engine/core/Core.h"

// A horizontal bar: the filled front part over its full-length back.
class HealthBar : public MonoBehaviour {
public:
    Ref<Transform> frontBar;
    Ref<Transform> backBar;

    // The front bar's length becomes percent of the back bar's.
    void UpdateBar(float percent);
    void Hide();

    static void Reflect(TypeBuilder<HealthBar>& b);
};
