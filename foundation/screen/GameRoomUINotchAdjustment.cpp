/*
 * Lowers both displays by the same offset on a notched screen, once the bullets display is handed
 * over.
 */
#include "foundation/screen/GameRoomUINotchAdjustment.h"

#include "engine/data/Reflect.h"
#include "foundation/screen/NotchFinder.h"

namespace {
void MoveDown(RectTransform* rect, float by) {
    if (!rect) return;
    Vector2 p = rect->anchoredPosition();
    // Y grows upwards, so subtracting lowers: -50 becomes -140. The shift starts from the current
    // position, so a second call would lower the display again.
    rect->SetAnchoredPosition({p.x, p.y - by});
}
}  // namespace

void GameRoomUINotchAdjustment::AdjustGameRoomToNotch(RectTransform* bullets) {
    bulletsRectTransform = bullets;
    // The bullets display is remembered even when there is no notch to avoid.
    if (!NotchFinder::IsNotch()) return;
    MoveDown(characterLifesRectTransform, NotchOffset);
    MoveDown(bulletsRectTransform, NotchOffset);
}

void GameRoomUINotchAdjustment::Reflect(TypeBuilder<GameRoomUINotchAdjustment>& b) {
    b.Field("characterLifesRectTransform", &GameRoomUINotchAdjustment::characterLifesRectTransform)
        .Field("bulletsRectTransform", &GameRoomUINotchAdjustment::bulletsRectTransform);
    b.Method("AdjustGameRoomToNotch", &GameRoomUINotchAdjustment::AdjustGameRoomToNotch);
}
