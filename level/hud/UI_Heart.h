#pragma once
#include "engine/core/Core.h"

class Image;

// One heart of the hit-point display; it is used once.
class UI_Heart : public MonoBehaviour {
public:
    Ref<Image> heartImage;
    bool _isUsed = false;

    bool IsUsed() const { return _isUsed; }
    // Hides the heart's picture and marks it used.
    void UseHeart();

    static void Reflect(TypeBuilder<UI_Heart>& b);
};
