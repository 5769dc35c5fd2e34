/*
 * Spends a heart: the picture is switched off if one is set, and the heart counts as used either
 * way.
 */
#include "level/hud/UI_Heart.h"

#include "engine/data/Reflect.h"
#include "engine/ui/Image.h"

void UI_Heart::UseHeart() {
    if (heartImage) heartImage->SetEnabled(false);
    _isUsed = true;
}

void UI_Heart::Reflect(TypeBuilder<UI_Heart>& b) {
    b.Field("heartImage", &UI_Heart::heartImage).Field("_isUsed", &UI_Heart::_isUsed);
    b.Method("UseHeart", &UI_Heart::UseHeart);
}
