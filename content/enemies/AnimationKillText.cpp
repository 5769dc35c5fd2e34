/*
 * Shows one text at a time by hiding them all before activating the chosen one.
 */
#include "content/enemies/AnimationKillText.h"

#include "engine/data/Reflect.h"

int AnimationKillText::DisplayText(int index) {
    CloseAll();
    // With 3 texts an index of 5 becomes 0. In an empty list 0 is out of range too, hence the
    // second check below.
    if (index < 0 || index >= GetTextsCount()) index = 0;
    if (index < GetTextsCount() && texts[index]) texts[index]->SetActive(true);
    return index;
}

void AnimationKillText::CloseAll() {
    for (const Ref<GameObject>& text : texts) {
        if (text) text->SetActive(false);
    }
}

void AnimationKillText::Reflect(TypeBuilder<AnimationKillText>& b) {
    b.Field("texts", &AnimationKillText::texts);
    b.Method("CloseAll", &AnimationKillText::CloseAll);
}
