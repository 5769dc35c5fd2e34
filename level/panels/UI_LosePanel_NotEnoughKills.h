#pragma once
#include "engine/core/Core.h"

class Text;

// A lose panel's texts for a stage lost on too few kills; the content may place it.
class UI_LosePanel_NotEnoughKills : public MonoBehaviour {
public:
    Ref<Text> loseTypeText;
    Ref<Text> killCountText;

    void SetTexts(int currentKill, int minKill, int maxKill);

    static void Reflect(TypeBuilder<UI_LosePanel_NotEnoughKills>& b);
};
