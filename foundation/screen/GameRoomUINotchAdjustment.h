#pragma once
#include "engine/core/Core.h"
#include "engine/ui/RectTransform.h"

// Moves the level's hit-point and bullets displays below a notch.
class GameRoomUINotchAdjustment : public MonoBehaviour {
public:
    static constexpr float NotchOffset = 90;

    Ref<RectTransform> characterLifesRectTransform;
    Ref<RectTransform> bulletsRectTransform;

    // Bound in the content with the bullets display.
    void AdjustGameRoomToNotch(RectTransform* bullets);

    static void Reflect(TypeBuilder<GameRoomUINotchAdjustment>& b);
};
