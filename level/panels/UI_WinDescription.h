#pragma once
#include "engine/core/Core.h"

class Text;

// A win panel's line on the stars won; the content may place it.
class UI_WinDescription : public MonoBehaviour {
public:
    Ref<Text> descriptionText;

    void SetWinDescription(int stars);

    static void Reflect(TypeBuilder<UI_WinDescription>& b);
};
