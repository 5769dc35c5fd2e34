#pragma once
#include <memory>
#include <vector>

#include "engine/core/Core.h"
#include "level/hud/UI_Heart.h"

class Prefab;

// A row of hearts the content may place on the HUD.
class UI_CharacterLifes : public MonoBehaviour {
public:
    std::shared_ptr<Prefab> lifePrefab;
    Ref<Transform> lifesListTransform;
    std::vector<Ref<UI_Heart>> lifes;

    // Replaces the hearts shown with count new ones.
    void SetHeartsCount(int count);
    // Uses the last heart not used yet.
    void UseHeart();
    int LifesLeft() const;

    static void Reflect(TypeBuilder<UI_CharacterLifes>& b);
};
