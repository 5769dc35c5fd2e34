/*
 * Writes a hit-point value as plain decimal text into hpHolder, or does nothing when no holder is
 * set.
 */
#include "level/hero/DisplayHP_UI.h"

#include <string>

#include "engine/data/Reflect.h"
#include "engine/ui/Text.h"

void DisplayHP_UI::DisplayHP(int value) {
    if (hpHolder) hpHolder->SetText(std::to_string(value));
}

void DisplayHP_UI::Reflect(TypeBuilder<DisplayHP_UI>& b) {
    b.Field("hpHolder", &DisplayHP_UI::hpHolder);
    b.Method("DisplayHP", &DisplayHP_UI::DisplayHP);
}
