#pragma once
#include "engine/core/Core.h"

class Text;

// The hero's hit points as a number.
class DisplayHP_UI : public MonoBehaviour {
public:
    Ref<Text> hpHolder;

    void DisplayHP(int value);

    static void Reflect(TypeBuilder<DisplayHP_UI>& b);
};
