/*
 * Shows lives as a row of heart objects and counts them from the hearts themselves. SetHeartsCount
 * rebuilds the row, UseHeart marks one heart and LifesLeft asks each heart whether it is used, so
 * no separate number has to be kept in step.
 */
#include "level/hud/UI_CharacterLifes.h"

#include "engine/data/Instantiate.h"
#include "engine/data/Reflect.h"

void UI_CharacterLifes::SetHeartsCount(int count) {
    for (const Ref<UI_Heart>& heart : lifes) {
        if (!heart) continue;
        // Switched off first, so the old heart is out of sight whenever its destruction takes
        // effect.
        heart->gameObject()->SetActive(false);
        Object::Destroy(heart->gameObject());
    }
    lifes.clear();
    // A count of 0 or less needs no template: it just leaves the row empty.
    if (count > 0 && !lifePrefab) {
        Log::Error("UI_CharacterLifes on '" + gameObject()->name() + "' has no lifePrefab.");
        return;
    }
    Transform* parent = lifesListTransform ? lifesListTransform.get() : transform();
    for (int i = 0; i < count; ++i) {
        GameObject* go = Instantiate(lifePrefab, parent);
        UI_Heart* heart = go ? go->GetComponent<UI_Heart>() : nullptr;
        if (!heart) {
            Log::Error("UI_CharacterLifes: the lifePrefab has no UI_Heart.");
            if (go) Object::Destroy(go);
            return;
        }
        lifes.push_back(heart);
    }
}

void UI_CharacterLifes::UseHeart() {
    // Walks from the end and skips hearts that are gone or used; when none is left, the call does
    // nothing.
    for (auto it = lifes.rbegin(); it != lifes.rend(); ++it) {
        if (*it && !(*it)->IsUsed()) {
            (*it)->UseHeart();
            return;
        }
    }
}

int UI_CharacterLifes::LifesLeft() const {
    int left = 0;
    // The test adds 1 for a heart that exists and is unused, otherwise 0.
    for (const Ref<UI_Heart>& heart : lifes) left += heart && !heart->IsUsed();
    return left;
}

void UI_CharacterLifes::Reflect(TypeBuilder<UI_CharacterLifes>& b) {
    b.Field("lifePrefab", &UI_CharacterLifes::lifePrefab)
        .Field("lifesListTransform", &UI_CharacterLifes::lifesListTransform);
    b.Method("SetHeartsCount", &UI_CharacterLifes::SetHeartsCount)
        .Method("UseHeart", &UI_CharacterLifes::UseHeart);
}
